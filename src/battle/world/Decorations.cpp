/*
 * Drives small scene parts that share no state: one picks parts by play mode at the start, one
 * moves its children each frame, and one places itself when enabled.
 */
#include "battle/world/Decorations.h"

#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void MapRoot::OnStart() {
  const bool isElite = Globals::playMode() == Globals::GamePlayMode::Elite;
  for (const Ref<SceneObject>& part : eliteOnly) {
    if (part) {
      part->SetActive(isElite);
    } else {
      EngineLog::Warning("MapRoot " + Owner().Name() + " 非精英模式隐藏的节点存在空元素，请检查");
    }
  }
}

// Counted once, so the row must keep its children afterwards.
void LoopImg::OnStart() { len = Owner().ChildCount(); }

void LoopImg::OnUpdate() {
  const float way = isLeft ? -1 : 1;
  const auto edge = static_cast<float>(width), distance = static_cast<float>(len * width);
  for (int i = 0; i < len; ++i) {
    SceneObject& picture = Owner().Child(i);
    Vec2 position = picture.LocalPosition();
    position.x += way * rollSpeed * Time::Delta();
    // A picture past the edge goes to the back of the row. Leftwards, with three pictures 100
    // wide, -101 becomes 199.
    if (way * position.x > edge) position.x -= way * distance;
    picture.SetLocalPosition(position);
  }
}

void GroundMark::OnEnable() {
  constexpr float kDepth = 30;
  if (!Globals::gameScene || !Owner().Parent()) return;
  // Without ground within 30 units the mark stays where it was.
  const RaycastHit ground = Physics::CastThroughPlatforms(
      Sweep::Ray(Owner().Parent()->Position(), kDown, kDepth), CurRoom().sel);
  if (ground) Owner().SetPosition(ground.point);
}

}  // namespace moonleaf
