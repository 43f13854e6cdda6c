/*
 * Builds one draw list for the whole world and hands it to the display, to be shown or captured.
 * Each camera in turn sorts the renderers that it sees and lets them add to the list; a last pass
 * without a camera adds the overlay. The list and the sorting buffer are static and reused, so one
 * frame has to be finished before the next is begun.
 */
#include "engine/render/Rendering.h"

#include <tuple>

#include "engine/core/EngineLog.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Parallax.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace moonleaf {
namespace {

struct Turn {
  std::int64_t rank;      // Sorting layer, then order.
  std::int64_t tieBreak;  // Atlas, then age.
  Renderer* renderer;

  bool operator<(const Turn& other) const {
    return std::tie(rank, tieBreak) < std::tie(other.rank, other.tieBreak);
  }
};

Turn TurnOf(Renderer& renderer) {
  const Texture* texture = renderer.MainTexture();
  const std::int64_t layer = static_cast<int>(renderer.sortingLayer);
  const std::int64_t atlas = texture ? texture->Group() : kMaxInt;
  // The order is signed and spans half of the 32 bits either way, so layers cannot overlap: layer
  // 3 with order -2 gives 3 * 2^32 - 2, still above all of layer 2. Renderers without a texture
  // come last among equals.
  return {(layer << 32) + renderer.sortingOrder, (atlas << 32) + renderer.Serial(), &renderer};
}

void DrawSeenBy(const Camera* camera, DrawList& list) {
  static std::vector<Turn> turns;
  turns.clear();
  for (Renderer* renderer : Roster<Renderer>()) {
    if (renderer->IsSeenBy(camera)) turns.push_back(TurnOf(*renderer));
  }
  std::sort(turns.begin(), turns.end());
  list.SetView(camera ? camera->View() : Affine{});
  for (const Turn& turn : turns) Guarded([&] { turn.renderer->Draw(list); });
}

}  // namespace

std::vector<Camera*> Rendering::CameraOrder() {
  std::vector<Camera*> byDepth = Roster<Camera>();
  // Stable, so that cameras of equal depth keep their roster order from frame to frame.
  std::ranges::stable_sort(byDepth, {}, &Camera::depth);
  std::vector<Camera*> order;
  for (Camera* base : byDepth) {
    if (base->type != CameraType::Base) continue;
    order.push_back(base);
    for (const Ref<Camera> stacked : base->stack) {
      if (stacked && stacked->IsRunning() && stacked->type == CameraType::Overlay) {
        order.push_back(stacked.Get());
      }
    }
  }
  return order;
}

const DrawList& Rendering::BuildFrame() {
  static DrawList list;
  // Has to come before any drawing, since renderers place themselves with the offsets set here.
  Parallax::ShiftAll();
  list.Reset(Screen::Size(), kBlack);
  for (const Camera* camera : CameraOrder()) {
    if (camera->type == CameraType::Base && camera->clearMode == ClearMode::SolidColor) {
      // Starts the list over, so a base camera with a solid colour hides what the cameras before
      // it drew.
      list.Reset(Screen::Size(), camera->backgroundColor);
    }
    DrawSeenBy(camera, list);
  }
  DrawSeenBy(nullptr, list);
  return list;
}

void Rendering::ShowFrame() {
  if (Display::HasWindow()) Display::Present(BuildFrame());
}

Picture Rendering::Screenshot() { return Display::Capture(BuildFrame()); }
void Rendering::SaveScreenshot(const Path& png) { WriteFile(png, Screenshot().ToPng()); }

}  // namespace moonleaf
