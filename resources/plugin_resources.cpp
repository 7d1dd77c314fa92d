// The resource table of the plug-in itself: the build's texts, and the
// dialogs of the Custom Properties interface with their texts.
#include "resources/language_resources.h"

MODULE_RESOURCES_EXPORT const ResourceTable* ModuleResources() {
  static const std::vector<ResourceString> strings = [] {
    std::vector<ResourceString> all = BuildStrings();
    all.insert(all.end(), kDialogTexts, kDialogTexts + kDialogTextCount);
    return all;
  }();
  static const ResourceTable table = {strings.data(), strings.size(),    BuildTranslation(), 1,
                                      kPluginDialogs, kPluginDialogCount};
  return &table;
}
