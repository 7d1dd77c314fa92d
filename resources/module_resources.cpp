// The resource table of a build's language resource module.
#include "resources/language_resources.h"

MODULE_RESOURCES_EXPORT const ResourceTable* ModuleResources() {
  static const ResourceTable table = {
      BuildStrings().data(), BuildStrings().size(), BuildTranslation(), 1, nullptr, 0};
  return &table;
}
