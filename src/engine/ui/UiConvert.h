// How templates and scripts write anchors and margins.
#pragma once

#include "engine/core/Convert.h"
#include "engine/ui/RectTransform.h"

namespace moonleaf {

// A name such as "top-left", or [minX, minY, maxX, maxY].
template <>
struct Convert<Anchors> {
  static Value To(const Anchors& anchors);
  static void From(const Value& value, Anchors& anchors, const Resolver*);
};

// [left, top, right, bottom], or one number for all four.
template <>
struct Convert<Margins> {
  static Value To(const Margins& margins);
  static void From(const Value& value, Margins& margins, const Resolver*);
};

}  // namespace moonleaf
