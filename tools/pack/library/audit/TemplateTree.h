// Walks the objects and components of a template's JSON, whose keys may carry a "#n" suffix.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Value.h"

namespace moonleaf::pack::audit {

// Visits an object of a template and all below it.
void ForEachObject(const Value& object, const std::function<void(const Value&)>& visit);

// The first object below `object` that has the name, at any depth.
std::optional<Value> FindBelow(const Value& object, std::string_view name);

// Visits the components of a class, such as those under `SkeletonRenderer#2`.
void ForEachComponent(const Value& object, std::string_view type,
                      const std::function<void(const Value&)>& visit);

}  // namespace moonleaf::pack::audit
