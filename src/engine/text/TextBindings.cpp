/*
 * Describes the text anchors and WorldText to the binding layer, each under the name given as a
 * string.
 */
#include "engine/core/Describe.h"
#include "engine/text/WorldText.h"

namespace moonleaf {
namespace {

using enum TextAnchor;

// Each name is paired with its enumerator by hand, so a new anchor has to be added here as well.
const DescribeEnum<TextAnchor> kTextAnchor("TextAnchor", {{"UpperLeft", UpperLeft},
                                                          {"UpperCenter", UpperCenter},
                                                          {"UpperRight", UpperRight},
                                                          {"MiddleLeft", MiddleLeft},
                                                          {"MiddleCenter", MiddleCenter},
                                                          {"MiddleRight", MiddleRight},
                                                          {"LowerLeft", LowerLeft},
                                                          {"LowerCenter", LowerCenter},
                                                          {"LowerRight", LowerRight}});

// The string is the outward name and the pointer picks the member, so either can change without
// the other. Constants in one file are initialized from top to bottom, so the anchors are
// described before this runs.
const auto kWorldText = Describe<WorldText, Renderer>("WorldText")
                            .Field("text", &WorldText::text)
                            .Field("fontSize", &WorldText::fontSize)
                            .Field("color", &WorldText::color)
                            .Field("alignment", &WorldText::alignment)
                            .Field("outline", &WorldText::outline)
                            .Field("outlineColor", &WorldText::outlineColor);

}  // namespace
}  // namespace moonleaf
