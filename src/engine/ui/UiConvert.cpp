/*
 * Translates anchors and margins between script values and their structs. Reading takes a short
 * form or four numbers, while writing gives four numbers, so a named anchor comes back as its
 * coordinates. Input of the wrong shape goes to Reject, and the code after each such call relies
 * on it not returning.
 */
#include "engine/ui/UiConvert.h"

namespace moonleaf {
namespace {

// Each entry holds the min point and then the max point, with y up, so the top is 1. Equal points
// fix the box to a spot; differing ones stretch it along that axis.
const std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

std::vector<float> FourNumbers(const Value& value) {
  auto numbers = FromValue<std::vector<float>>(value);
  if (numbers.size() != 4) value.Reject("four numbers");
  return numbers;
}

}  // namespace

Value Convert<Anchors>::To(const Anchors& anchors) {
  return Value(ToValues(anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y));
}

void Convert<Anchors>::From(const Value& value, Anchors& anchors, const Resolver*) {
  if (!value.IsString()) {
    const std::vector<float> n = FourNumbers(value);
    anchors = {{n[0], n[1]}, {n[2], n[3]}};
    return;
  }
  const auto* named = std::ranges::find_if(
      kNamedAnchors, [&](const auto& entry) { return entry.first == value.AsString(); });
  if (named == std::end(kNamedAnchors))
    value.Reject("an anchor such as \"top-left\" or \"stretch\"");
  anchors = named->second;
}

Value Convert<Margins>::To(const Margins& margins) {
  return Value(ToValues(margins.left, margins.top, margins.right, margins.bottom));
}

void Convert<Margins>::From(const Value& value, Margins& margins, const Resolver*) {
  // The parentheses matter: they make four copies of the number, where braces would make a list of
  // two.
  const auto n = value.IsNumber() ? std::vector(4, FromValue<float>(value)) : FourNumbers(value);
  margins = {n[0], n[1], n[2], n[3]};
}

}  // namespace moonleaf
