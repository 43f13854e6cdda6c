// The lenient conversions, for values that come from scripts.
#pragma once

#include "engine/core/Convert.h"
#include "framework/log/Log.h"
#include "framework/util/ZelkovaExtensions.h"

namespace moonleaf {
inline namespace ZelkovaExtensions {

// Of a number or a text.
inline int ToInt32(const std::same_as<Value> auto& value) {
  return value.IsNumber() ? ToInt(std::nearbyint(value.AsNumber())) : ToInt32(value.ToString());
}

// The argument as a T, or T's default when it is absent or of another kind.
template <class T>
T Get(const ValueList& args, int offset, bool isLog = true) {
  if (offset < 0 || std::cmp_greater_equal(offset, args.size())) {
    Log::Error("[GetArg] {0} args - offset: {1}", args.size(), offset);
    return {};
  }
  try {
    return FromValue<T>(args[offset]);
  } catch (const ValueError&) {
    if (isLog) {
      Log::Error("[Error get from object[],  '{0}' change to type {1}", args[offset].ToString(),
                 typeid(T).name());
    }
    return {};
  }
}

}  // namespace ZelkovaExtensions
}  // namespace moonleaf
