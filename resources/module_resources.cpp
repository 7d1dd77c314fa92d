// The resource table of a build's language resource module.
#include "resources/language_resources.h"
#include "resources/progress_window.h"

MODULE_RESOURCES_EXPORT const ResourceTable* ModuleResources() {
  static const ResourceTable table = {BuildStrings().data(),    BuildStrings().size(),
                                      BuildTranslation(),       1,
                                      kProgressWindowTemplates, kProgressWindowTemplateCount};
  return &table;
}
