// The resource table of the plug-in itself: the build's texts and the
// dialogs of the Custom Properties interface.
#include "resources/language_resources.h"

MODULE_RESOURCES_EXPORT const ResourceTable* ModuleResources() {
  static const ResourceTable table = {BuildStrings().data(), BuildStrings().size(),
                                      BuildTranslation(),    1,
                                      kPluginDialogs,        kPluginDialogCount};
  return &table;
}
