/*
 * Canvases stay in one list from creation to destruction, which FitAll sizes and FrontToBack
 * filters and sorts. Draw and Raycast both start from the state that StateAbove collects and go
 * down the tree with the same Walk, so touches meet parts in drawing order. A nested canvas takes
 * its mode and camera from its root, and FindRoot has to run before Fit, which leaves nested
 * canvases alone.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasPart.h"

namespace moonleaf {
namespace {

// Disabled ones too: a hidden window keeps up with the screen.
std::vector<Canvas*>& Created() {
  // Never freed, so canvases destroyed while the program exits can still remove themselves.
  static auto& canvases = *new std::vector<Canvas*>;
  return canvases;
}

struct Parts {
  std::vector<CanvasPart*> running;
  const Canvas* canvas = nullptr;
};

// The result holds until the next call.
const Parts& PartsOf(const SceneObject& object) {
  // One buffer serves every call, so callers must be done with it before they recurse: StateAbove
  // recurses first, Walk last.
  static Parts parts;
  parts.running.clear();
  parts.canvas = nullptr;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    // A cast that fails is slow, and every object has a rectangle.
    if (typeid(component) == typeid(RectTransform)) continue;
    if (typeid(component) == typeid(Canvas)) {
      parts.canvas = static_cast<Canvas*>(&component);
    } else if (auto* part = dynamic_cast<CanvasPart*>(&component); part && part->IsRunning()) {
      parts.running.push_back(part);
    }
  }
  return parts;
}

// What the objects above hand down; nothing if a disabled canvas is among them.
std::optional<CanvasState> StateAbove(const SceneObject& object) {
  if (!object.Parent()) return CanvasState{};
  std::optional<CanvasState> state = StateAbove(*object.Parent());
  const Parts& parts = PartsOf(*object.Parent());
  if (!state || (parts.canvas && !parts.canvas->IsRunning())) return std::nullopt;
  for (const CanvasPart* part : parts.running) part->Affect(*state);
  return state;
}

// Calls visit(part, state) from back to front; false from it skips all below the object.
template <class Visit>
void Walk(const Canvas& canvas, const SceneObject& object, CanvasState state, Visit visit) {
  const Parts& parts = PartsOf(object);
  // The canvas being walked must not count as nested, or one that overrides the sorting would skip
  // itself.
  const Canvas* nested = parts.canvas == &canvas ? nullptr : parts.canvas;
  if (nested && (nested->overrideSorting || !nested->IsRunning())) return;
  // All parts affect the state before any is visited, so a group also fades a graphic that
  // precedes it on the same object.
  for (const CanvasPart* part : parts.running) part->Affect(state);
  for (CanvasPart* part : parts.running) {
    if (!visit(*part, state)) return;
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).Active()) Walk(canvas, object.Child(i), state, visit);
  }
}

bool Covers(const RectTransform& rect, Vec2 worldPoint) {
  const Affine& toWorld = rect.Owner().ToWorld();
  // A scale of 0 flattens the object and leaves no inverse, so this test has to come first.
  return Cross(toWorld.x, toWorld.y) != 0 &&
         rect.Box().Contains(toWorld.Inverse().Point(worldPoint));
}

// Counts up in the order of drawing, the overlay last. Nothing if the canvas is not drawn.
std::optional<int> PassOf(const Canvas& canvas, const std::vector<Camera*>& cameras) {
  // With two cameras the passes are 0 and 1, and an overlay gets 2. A canvas seen by both cameras
  // gets 1.
  const int count = static_cast<int>(cameras.size());
  if (canvas.IsSeenBy(nullptr)) return count;
  for (int pass = count - 1; pass >= 0; --pass) {
    if (canvas.IsSeenBy(cameras[pass])) return pass;
  }
  return std::nullopt;
}

}  // namespace

Canvas* Canvas::RootOf(const SceneObject& object) {
  // Climbs to the top before looking at its own object, so the outermost canvas wins.
  Canvas* above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return above ? above : object.Get<Canvas>();
}

Affine Canvas::ViewOf(const SceneObject& object) {
  const Canvas* root = RootOf(object);
  return root ? root->View() : Affine{};
}

float Canvas::ScreenScale() {
  const Vec2 scales = Screen::Size() / Vec2(Screen::kDesignWidth, Screen::kDesignHeight);
  // Scales of 1.5 and 1.2 give 1.2; the larger would push the design past the screen's edge.
  return std::min(scales.x, scales.y);
}

void Canvas::SetMode(CanvasMode mode) {
  mode_ = mode;
  if (listed_) Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  camera_ = camera;
  if (listed_) Fit();
}

Affine Canvas::View() const {
  const Camera* camera = Root().ViewingCamera();
  return camera ? camera->View() : Affine{};
}

void Canvas::Draw(DrawList& list) {
  std::optional<CanvasState> above = StateAbove(Owner());
  if (!above) return;
  const Affine drift{.origin = Owner().ToDrawn().origin - Owner().Position()};
  Walk(*this, Owner(), *above, [&](CanvasPart& part, const CanvasState& state) {
    if (state.paint.tint.a <= 0) return false;
    Affine placement = part.Owner().ToWorld();
    placement.origin += drift.origin + state.drawOffset;
    // The clip moves with the drift but not with drawOffset, so a pressed button dips while the
    // mask stays put.
    if (state.clip) list.PushClip(*state.clip, drift);
    part.Draw(list, placement, state.paint);
    if (state.clip) list.PopClip();
    return true;
  });
}

bool Canvas::IsSeenBy(const Camera* camera) const {
  // The root's walk already draws it; a pass of its own would draw it twice.
  if (root_ && !overrideSorting) return false;
  const Canvas& root = Root();
  // The qualified call avoids dispatching back here, which would recurse without end.
  if (root.mode_ == CanvasMode::World) return root.Renderer::IsSeenBy(camera);
  return camera == root.ViewingCamera();
}

void Canvas::FitAll() {
  for (Canvas* canvas : Created()) canvas->Fit();
}

std::vector<Canvas*> Canvas::FrontToBack() {
  const std::vector<Camera*> cameras = Rendering::CameraOrder();
  std::vector<Canvas*> shown = Created();
  // Has to precede the sort, which dereferences PassOf unchecked.
  std::erase_if(shown,
                [&](Canvas* canvas) { return !canvas->IsRunning() || !PassOf(*canvas, cameras); });
  std::ranges::sort(shown, std::greater{}, [&](const Canvas* canvas) {
    return std::tuple(*PassOf(*canvas, cameras), canvas->sortingLayer, canvas->sortingOrder,
                      canvas->Serial());
  });
  return shown;
}

void Canvas::Raycast(Vec2 point, std::vector<Ref<SceneObject>>& hits) {
  const std::optional<CanvasState> above = StateAbove(Owner());
  if (!above) return;
  const Vec2 world = View().Inverse().Point(point);
  const std::size_t first = hits.size();
  Walk(*this, Owner(), *above, [&](CanvasPart& part, const CanvasState& state) {
    if (!state.takesTouches || (state.clip && !state.clip->Contains(world))) return false;
    // Parts of one object are visited in a row, so comparing with the last hit is enough to list
    // it once.
    const bool known = hits.size() > first && hits.back().Get() == &part.Owner();
    if (!known && part.CatchesTouches() && Covers(part.Rect(), world)) hits.push_back(part.Owner());
    return true;
  });
  // Walk goes back to front: hits X, A, B with first at 1 become X, B, A.
  std::reverse(hits.begin() + first, hits.end());
}

void Canvas::OnCreate() {
  listed_ = true;
  Created().push_back(this);
  FindRoot();
  Fit();
}

void Canvas::OnDestroy() {
  listed_ = false;
  std::erase(Created(), this);
}

void Canvas::FindRoot() { root_ = Owner().Parent() ? RootOf(*Owner().Parent()) : nullptr; }

const Camera* Canvas::ViewingCamera() const {
  if (mode_ == CanvasMode::Overlay) return nullptr;
  return camera_ || mode_ == CanvasMode::Camera ? camera_.Get() : Camera::Main();
}

void Canvas::Fit() {
  if (root_) return;
  if (mode_ != CanvasMode::World) return FillScreen();
  // Fit runs again and again, but once this is set the scale is no longer 1 and stays as it is.
  if (Owner().LocalScale() == Vec2(1)) Owner().SetLocalScale(Vec2(1 / kPixelsPerUnit));
}

void Canvas::FillScreen() {
  const float scale = ScreenScale();
  if (scale <= 0) return;
  RectTransform& rect = Owner().GetOrAdd<RectTransform>();
  if (const Vec2 size = Screen::Size() / scale; rect.Size() != size) rect.SetSize(size);
  const Affine toWorld = View().Inverse();
  const Vec2 outer = Owner().Parent() ? Owner().Parent()->Scale() : Vec2(1);
  // World units to a design pixel. For an overlay at a screen scale of 1.5 under a parent scaled
  // by 3, the local scale becomes 0.5.
  const float unit = scale * toWorld.x.x;
  Owner().SetLocalScale({Ratio(unit, outer.x), Ratio(unit, outer.y)});
  Owner().SetPosition(toWorld.Point(Screen::Size() * rect.Pivot()));
}

}  // namespace moonleaf
