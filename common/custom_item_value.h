// How the plug-in reads a custom configuration item's value: through the
// kind of its data, whatever name the item bears. Both the device and the
// Custom Properties dialog read items this way.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/host/plotcfg/ht_custom.h"

// A Boolean is 1 when the low byte of its value is not 0, else 0; a double
// is its whole part, or 0 when that lies outside 32 bits or it is not finite
// (a conversion that would be undefined); a text has no value.
inline std::optional<long> CustomItemValue(const HT_Custom_Data& data) {
  switch (data.kind()) {
    case HT_CUSTOM_LONG:
      return static_cast<const HT_Long_Custom_Data&>(data).get_value();
    case HT_CUSTOM_BOOLEAN:
      return (static_cast<const HT_Boolean_Custom_Data&>(data).get_value() & 0xFF) != 0 ? 1 : 0;
    case HT_CUSTOM_DOUBLE: {
      const double value = std::trunc(static_cast<const HT_Double_Custom_Data&>(data).get_value());
      if (!(value >= INT32_MIN && value <= INT32_MAX)) return 0;
      return static_cast<long>(value);
    }
    case HT_CUSTOM_STRING:
      break;
  }
  return std::nullopt;
}

// The value of an item that exists: 0 when it has no data or its data no value.
inline long CustomItemValue(const HT_Custom_Config_Item& item) {
  const auto data = item.get_data();
  return data ? CustomItemValue(*data).value_or(0) : 0;
}
