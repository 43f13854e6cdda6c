/*
 * Registers the canvas and layout classes under the names that templates and scripts use. Every
 * constant is built during static initialization and hands Describe a class and, for all but
 * Layout and the enum, a base class. Members shared by several classes are therefore listed once,
 * on the base. A RectTransform is changed through its setters, which place the box at once,
 * whereas the layout components expose plain members.
 */
#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiConvert.h"

namespace moonleaf {
namespace {

// The pivot goes along, so that "top-left" at position zero sits in the corner.
void SetAnchorsAndPivot(RectTransform& rect, const Anchors& anchors) {
  // An axis that stretches gets a centred pivot; any other takes the anchor's own share.
  // "top-left" has both points at (0, 1), so the pivot becomes (0, 1); "stretch-top" runs from (0,
  // 1) to (1, 1), which gives (0.5, 1).
  const auto pivot = [&](int axis) { return anchors.Stretch(axis) ? 0.5f : anchors.min[axis]; };
  rect.SetAnchors(anchors);
  rect.SetPivot({pivot(0), pivot(1)});
}

// Each of these fields builds on those before it.
const auto kRectTransform =
    Describe<RectTransform, Component>("RectTransform")
        .Field("anchor", &RectTransform::GetAnchors, SetAnchorsAndPivot)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Field("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("margins", &RectTransform::GetMargins, &RectTransform::SetMargins)
        .Property("width", &RectTransform::Width, &RectTransform::SetWidth)
        .Property("height", &RectTransform::Height, &RectTransform::SetHeight)
        .Property("worldCenter", &RectTransform::WorldCenter)
        .Method("ScreenToLocal", &RectTransform::ScreenToLocal);

const DescribeEnum<CanvasMode> kCanvasMode("CanvasMode", {{"Overlay", CanvasMode::Overlay},
                                                          {"Camera", CanvasMode::Camera},
                                                          {"World", CanvasMode::World}});

const auto kCanvas = Describe<Canvas, Renderer>("Canvas")
                         .Field("mode", &Canvas::Mode, &Canvas::SetMode)
                         .Field("camera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
                         .Field("overrideSorting", &Canvas::overrideSorting);

// Bound with a getter alone, so the rectangle can be read here but not replaced.
const auto kCanvasPart =
    Describe<CanvasPart, Component>("CanvasPart").Property("rect", &CanvasPart::Rect);

const auto kCanvasGroup = Describe<CanvasGroup, CanvasPart>("CanvasGroup")
                              .Field("alpha", &CanvasGroup::alpha)
                              .Field("interactable", &CanvasGroup::interactable)
                              .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);

const auto kRectMask = Describe<RectMask, CanvasPart>("RectMask");

// The layout components below are bound as plain members, with no setter that could mark the
// object. Code that changes one afterwards has MarkDirty for that, and RebuildNow when it needs
// the new sizes at once.
const auto kLayout = Describe<Layout>("Layout")
                         .Static("RebuildNow", &Layout::RebuildNow)
                         .Static("MarkDirty", &Layout::MarkDirty);

// The base named here is CanvasPart, although the C++ base is LayoutDriver, which has no
// description of its own. LayoutGroup does the same.
const auto kContentSizeFitter = Describe<ContentSizeFitter, CanvasPart>("ContentSizeFitter")
                                    .Field("horizontal", &ContentSizeFitter::horizontal)
                                    .Field("vertical", &ContentSizeFitter::vertical)
                                    .Field("maxWidth", &ContentSizeFitter::maxWidth);

const auto kLayoutElement = Describe<LayoutElement, CanvasPart>("LayoutElement")
                                .Field("preferredSize", &LayoutElement::preferredSize)
                                .Field("ignoreLayout", &LayoutElement::ignoreLayout);

const auto kLayoutGroup = Describe<LayoutGroup, CanvasPart>("LayoutGroup")
                              .Field("padding", &LayoutGroup::padding)
                              .Field("alignment", &LayoutGroup::alignment);

const auto kLineLayout = Describe<LineLayout, LayoutGroup>("LineLayout")
                             .Field("spacing", &LineLayout::spacing)
                             .Field("expand", &LineLayout::expand);

// Rows and columns differ only in the axis that their constructors pass to LineLayout, so they add
// no fields.
const auto kRowLayout = Describe<RowLayout, LineLayout>("RowLayout");
const auto kColumnLayout = Describe<ColumnLayout, LineLayout>("ColumnLayout");

// Spacing is a pair here, one gap per axis, while a line has a single number. The inherited
// alignment starts at the upper left, set by the constructor.
const auto kGridLayout = Describe<GridLayout, LayoutGroup>("GridLayout")
                             .Field("cellSize", &GridLayout::cellSize)
                             .Field("spacing", &GridLayout::spacing)
                             .Field("columns", &GridLayout::columns);

}  // namespace
}  // namespace moonleaf
