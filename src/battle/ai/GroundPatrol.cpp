#include "battle/ai/GroundAI.h"
#include "battle/combat/Ids.h"
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

constexpr float kPatrolIntent = 0.5f;
constexpr float kCrawlIntent = 0.25f;
constexpr float kLookAhead = 0.3f;
constexpr float kKneeHeight = 0.2f;
constexpr float kNoTurnSeconds = 0.2f;
constexpr float kChanceToStepOff = 0.6f;

float LeastPatrolWidth() {
  const ComConfigSetting* row = ComConfigSettings::Get(ConfigId::kPatrol);
  return row ? static_cast<float>(row->Param1) / 100 : 0;
}

}  // namespace

void GroundAI::Patrol() {
  Fsm2d& fsm = Fsm();
  if (fsm.IsInAir() || fsm.IsDashing() || bio->isAtking || jumpDownCD > 0) return;
  if (const int heading = WantedHeading(); heading != x) {
    // A crawler never turns back. A jumper may rather step off the plank that it walks on.
    if (isWall || (Random::Game().Roll(kChanceToStepOff) && CanStepOff())) return GoOnInstead();
    x = heading;
  }
  const bool hasRoom = CheckGround(LeastPatrolWidth(), true);
  fsm.normalizedXMovement = hasRoom ? static_cast<float>(x) * kPatrolIntent : 0;
}

int GroundAI::WantedHeading() const {
  const auto hits = [](Vec2 from, Vec2 direction) {
    return bool{Physics::Cast(Sweep::Ray(from, Normalized(direction), kLookAhead), CurRoom().sel)};
  };
  const Bounds box = Fsm().Box();
  const Vec2 leftFoot = box.min;
  const Vec2 rightFoot{box.max.x, box.min.y};
  if (hits(rightFoot + kUp * kKneeHeight, kRight)) return -1;
  if (hits(leftFoot + kUp * kKneeHeight, kLeft)) return 1;
  if (!hits(rightFoot, kRight + kDown)) return -1;
  if (!hits(leftFoot, kLeft + kDown)) return 1;
  return x;
}

bool GroundAI::CanStepOff() const { return JumpFrequency && Fsm().IsOneWay(); }

// Up the wall that it has met, or over the edge; for a moment it does not think of turning.
void GroundAI::GoOnInstead() {
  if (isWall && IsSolidAhead(Feelers::kReach)) LeaveWall(true);
  jumpDownCD = kNoTurnSeconds;
}

Feelers GroundAI::Feel() const {
  return {Fsm().Box().Grown(Fsm().envCheckDistance / 10), CurRoom().sel};
}

void GroundAI::WallPatrol() {
  Fsm2d& fsm = Fsm();
  const Feelers feelers = Feel();
  if (feelers.IsUnderPlatform()) return LeaveWall(true);
  if (HasLostSupport()) return LeaveWall(false);
  if (const auto turn = feelers.FindTurn(firstDir)) {
    x = turn->x;
    y = turn->y;
    firstDir = turn->dir;
  }
  OrientCrawler(*bio->Filp, firstDir, bio->ani->spine->isFilyX);
  fsm.normalizedXMovement = static_cast<float>(x) * kCrawlIntent;
  fsm.normalizedYMovement = static_cast<float>(y) * kCrawlIntent;
}

bool GroundAI::HasLostSupport() const {
  const Vec2 size = Fsm().Box().Size();
  return !CheckGround(size.y, false) && !IsSolidAhead(size.x);
}

bool GroundAI::IsSolidAhead(float reach) const {
  const Bounds box = Fsm().Box();
  const Vec2 ahead = x >= 1 ? kRight : kLeft;
  const Vec2 side = box.Center() + ahead * box.Extents().x;
  const RaycastHit hit = Physics::Cast(Sweep::Ray(side, ahead, reach), CurRoom().sel);
  return hit && !hit.collider->oneWay;
}

// Whether what is at its feet, if anything, is wider (or taller) than `len`.
bool GroundAI::CheckGround(float len, bool isCheckX) const {
  const Bounds box = Fsm().Box();
  const Vec2 feet{box.Center().x, box.min.y};
  const RaycastHit hit = Physics::Cast(Sweep::Circle(feet, box.Size().x, kDown, 0), CurRoom().sel);
  if (!hit) return true;
  const Vec2 support = hit.collider->GetBounds().Size();
  return len < (isCheckX ? support.x : support.y);
}

void GroundAI::LeaveWall(bool isAutoIntoWall) {
  Fsm2d& fsm = Fsm();
  isClimbWallMode = false;
  fsm.normalizedXMovement = fsm.normalizedYMovement = 0;
  fsm.ChangeState(Fsm2d::State::Falling);
  bio->Filp->SetLocalScale({1, 1});
  bio->Filp->SetLocalRotation(0);
  if (isAutoIntoWall && landingListener_ == 0) {
    landingListener_ = fsm.onGround.Connect(*this, [this] { AutoIntoWall(); });
  }
}

void GroundAI::AutoIntoWall() {
  Fsm().onGround.Disconnect(std::exchange(landingListener_, 0));
  HeadSideways();
  isClimbWallMode = true;
}

// However it came to be in the air, heading down it would press into the floor for ever.
void GroundAI::TurnAlongFloor() {
  if (isClimbWallMode && y < 0) HeadSideways();
}

void GroundAI::HeadSideways() {
  if (firstDir == WallDir::rightup || firstDir == WallDir::rightdown) x = 1;
  if (firstDir == WallDir::leftup || firstDir == WallDir::leftdown) x = -1;
  // One that let go halfway round a corner has no sideways heading left.
  x = x > 0 ? 1 : -1;
  y = 0;
  firstDir = x > 0 ? WallDir::upright : WallDir::upleft;
}

}  // namespace moonleaf
