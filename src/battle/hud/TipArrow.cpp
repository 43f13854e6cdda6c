/*
 * After a short delay, each physics step compares the creature's position with the centre of the
 * camera's view and shows the arrows for the sides it lies on. A shown arrow is slid level with
 * the creature and then clamped into this object's rectangle.
 */
#include "battle/hud/TipArrow.h"

#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "engine/physics/Collider.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/settings/Settings.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void TipArrow::Init(Bio& creature) {
  bio = creature;
  delayTime = kFirstDelay;
}

void TipArrow::OnStep() {
  const CameraAdapter* adapter = Globals::cameraAdapter.Get();
  if (!bio || !adapter || !adapter->viewport || bio->config->Name == "luckycat") return;
  delayTime = std::max(0.0f, delayTime - Time::kStep);
  if (delayTime > 0) return;

  const Collider& view = *adapter->viewport;
  const bool points =
      !bio->isDead && IsActive(bio->Owner()) && !bio->displayCollider->IsTouching(view);
  // A zero way hides all four arrows. A creature out of view at (12, -3) from the centre shows
  // both right and down.
  const Vec2 way = points ? bio->GetPos() - view.GetBounds().Center() : Vec2{};
  Show(up, way.y > 0);
  Show(down, way.y < 0);
  Show(left, way.x < 0);
  Show(right, way.x > 0);
}

void TipArrow::Show(Ref<SceneObject> arrow, bool isShow) {
  SetActiveX(arrow, isShow);
  if (arrow && isShow) Follow(*arrow);
}

void TipArrow::Follow(SceneObject& arrow) {
  const int along = &arrow == up.Get() || &arrow == down.Get() ? 0 : 1;
  // The detour through world space replaces just the coordinate along the edge: x for up and down,
  // y for left and right.
  Vec2 place = Globals::cameraAdapter->ScreenToWorldPoint(arrow.Position());
  place[along] = bio->GetPos()[along];
  arrow.SetPosition(Globals::cameraAdapter->WorldToScreenPoint(place));
  KeepInside(arrow);
}

void TipArrow::KeepInside(SceneObject& arrow) const {
  const Bounds& frame = Owner().Require<RectTransform>().Box();
  arrow.SetLocalPosition(
      glm::clamp(arrow.LocalPosition(), frame.min + inset.Low(), frame.max - inset.High()));
}

}  // namespace moonleaf
