/*
 * Turns keys and touch controls into the hero's running, jumping, floating and attacks. Init must
 * come first, as OnUpdate does nothing without a bio. An update reads the stick and handles the
 * jump, then either floats or goes on to platforms and attacks. Input reaches the Fsm2d through
 * its normalized movement and jump calls, while the Bio holds the jump count and target that these
 * steps share. An attack picks its target before the blow, and the callback at its end picks
 * again.
 */
#include "battle/player/PlayerController.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/player/TouchControls.h"
#include "battle/scene/Room.h"
#include "battle/scene/Tutorial.h"
#include "battle/weapons/AimRay.h"
#include "engine/core/Noise.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

// To drop through a platform the stick points down, and hardly sideways.
constexpr float kDropTilt = -0.5f;
constexpr float kDropSideways = 0.4f;
// Platforms hold again once it falls this fast, and is too deep in the one that it left to be
// caught.
constexpr float kDroppedSpeed = -1;
constexpr float kDroppedDepth = 0.05f;

constexpr float kFloatDrift = 0.8f;  // share of the running input
constexpr float kFloatRise = 0.8f;   // bobbing up is weaker than bobbing down
constexpr float kFloatDeadZone = 0.1f;
constexpr float kBobStep = 0.03f;

constexpr float kNockTime = 0.3f;  // seconds until the bow aims again
// The attack animations.
constexpr int kMovingAttack = 0;
constexpr int kStandingAttack = 1;

template <class Control>
Control* FindControl(std::string_view name) {
  // Null if the object or the control is missing; the touch controls are optional, and their users
  // test for that.
  const SceneObject* object = World::Find(name);
  return object ? object->Get<Control>() : nullptr;
}

Bounds View() {
  const CameraAdapter* adapter = Globals::cameraAdapter.Get();
  if (adapter && adapter->viewport) return adapter->viewport->GetBounds();
  return Bounds::Around({}, {CameraAdapter::devWidth, CameraAdapter::devHeight});
}

// Of equals, the first one offered.
struct Nearest {
  void Offer(Bio& candidate, float itsDistance) {
    if (itsDistance < distance) *this = {&candidate, itsDistance};
  }

  Bio* monster = nullptr;
  float distance = kMaxFloat;
};

}  // namespace

void PlayerController::Init(Bio& hero) {
  joy = FindControl<JoystickEx>("Joystick");
  jumpButton = FindControl<JumpButton>("JumpButton");
  bio = hero;
  fsm_ = hero.fsm;
  // Landing, sticking and sliding each give the jumps back and lock the button until it is pressed
  // anew.
  for (Signal<>* foothold : {&fsm_->onGround, &fsm_->onWallStick, &fsm_->onWallSliding}) {
    foothold->Connect(*this, [this] { LockJump(); });
  }
  curCheckEnemyCD = Calc::GetFinalFirstAttackInterval(hero);
}

void PlayerController::OnUpdate() {
  if (!bio) return;
  // Leaves before the attack countdown, which therefore stands still while control is blocked, as
  // it does while floating.
  if (IsBlocked()) return StandStill();
  const Vec2 stick = ReadStick();
  ControlJump();
  // Only the sign counts: a tilt of 0.2 runs like a full one.
  fsm_->normalizedXMovement = (stick.x > 0) - (stick.x < 0);
  if (fsm_->IsUserHandled()) return Float(stick);
  // Begins the swing afresh for the next time the hero floats.
  bob_ = {.perRadian = kBobStep};
  ControlPlatforms(stick);
  AttackWhenDue();
}

bool PlayerController::IsBlocked() const {
  // The test for a null gameScene comes before its use here, and ControlJump relies on it too.
  return bio->isDead || bio->isOpenDooring || bio->isFreeze || !Globals::gameScene ||
         Globals::gameScene->IsCloseControl();
}

void PlayerController::StandStill() {
  fsm_->normalizedXMovement = fsm_->normalizedYMovement = 0;
  bio->ani->StopAtkAni();
  bio->curJumpNum = 0;
}

Vec2 PlayerController::ReadStick() const {
  const Vec2 keys{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  return joy ? keys + Vec2{joy->Horizontal(), joy->Vertical()} : keys;
}

void PlayerController::ControlJump() {
  const bool isTouched = jumpButton && jumpButton->isPressDown();
  // Advanced in every frame, pressed or not, because this also ends the jump after release.
  const bool pushes = AdvanceJumpPush();
  if (isTouched || Input::GetButtonDown("Jump")) {
    isJumpHasLock = false;
    if (fsm_->IsOnGround() || fsm_->IsOneWay()) bio->curJumpNum = 0;
    ++bio->curJumpNum;
  }
  // Presses are counted from the ground. With numOfAirJumps at 2 and no tutorial jump, presses 1
  // and 2 push, and the third makes the count 3 and does not.
  const int allowed = fsm_->numOfAirJumps + (Globals::gameScene->tutorial.hasAirJump ? 1 : 0);
  if (!pushes || isJumpHasLock || bio->curJumpNum > allowed) return;
  const bool isHeldOn = jumpHeldTime > tappingJumpTime + Time::Delta();
  fsm_->ForceJumpEx(isHeldOn ? holdJumpVelocity : tappingJumpVelocity);
}

// Whether the jump is pushed in this frame.
bool PlayerController::AdvanceJumpPush() {
  // A hold pushes until both times are used up, and the time then stays put, so holding on starts
  // no new push. A tap let go early still gets its full share: with a tappingJumpTime of 0.1,
  // release at 0.04 pushes on until 0.1.
  if (Input::GetButton("Jump") || (jumpButton && jumpButton->pressHeld)) {
    if (jumpHeldTime > tappingJumpTime + allJumpTime) return false;
  } else if (jumpHeldTime <= 0 || jumpHeldTime >= tappingJumpTime) {
    jumpHeldTime = 0;
    fsm_->EndJump();
    return false;
  }
  jumpHeldTime += Time::Delta();
  return true;
}

void PlayerController::LockJump() {
  bio->curJumpNum = 0;
  // Without the lock, a button still held on landing would jump again at once.
  isJumpHasLock = true;
  jumpHeldTime = 0;
}

// Steering fades toward the top and the bottom of the view.
void PlayerController::Float(Vec2 stick) {
  bio->curJumpNum = 0;
  fsm_->normalizedXMovement *= kFloatDrift;
  bob_.radian += bob_.perRadian * 0.5f;
  const float swing = std::cos(bob_.radian) * Oscillator::radius;
  const auto now = static_cast<float>(Time::Now());
  float bob = PerlinNoise(stick.x * now, swing * now) * swing * (swing > 0 ? kFloatRise : 1);

  const Bounds view = View();
  const float height = bio->GetPos().y - view.min.y;
  // Sinking below the view puts the swing back to its peak for the next frame.
  if (height < 0 && fsm_->normalizedYMovement < 0) bob_.radian = 0;
  // At three quarters of the view's height, a full push up leaves 0.25 * 0.25 = 0.0625 of the
  // steering. At one quarter, a full push down leaves 0.25.
  const float share = Ratio(std::abs(height), view.Size().y);
  const float up = stick.y > 0 ? 1 - share : 1;
  const float down = stick.y < 0 ? share : 1;
  const float steering = stick.y * up * up * down;
  bob *= bob > 0 ? up * up : down * down;
  // Within the dead zone the steering is dropped and the bob stays: 0.06 and 0.02 together give
  // just 0.02.
  fsm_->normalizedYMovement = std::abs(steering + bob) > kFloatDeadZone ? steering + bob : bob;
}

void PlayerController::ControlPlatforms(Vec2 stick) {
  Fsm2d& fsm = *fsm_;
  if (stick.y < kDropTilt && std::abs(stick.x) < kDropSideways && !fsm.IsOnLadder()) {
    if (fsm.enableOneWayPlatforms && fsm.oneWayPlatformsAreWalls && fsm.IsOneWay()) {
      // With both flags off, one-way platforms are not there at all, so the hero falls through.
      fsm.enableOneWayPlatforms = fsm.oneWayPlatformsAreWalls = false;
      fsm.FreedomStateExit();
    }
    if (fsm.isFallingAll()) fsm.normalizedXMovement = 0;
  }
  // The drop is known by the two flags alone. They come back on once the fall is fast and deep
  // enough and no one-way platform is reported.
  const bool isDropping = !fsm.enableOneWayPlatforms && !fsm.oneWayPlatformsAreWalls;
  const bool isThrough = fsm.velocity().y < kDroppedSpeed && fsm.amountFallen() > kDroppedDepth;
  if (isDropping && isThrough && !fsm.IsOneWay()) {
    fsm.enableOneWayPlatforms = fsm.oneWayPlatformsAreWalls = true;
  }
}

void PlayerController::AttackWhenDue() {
  curCheckEnemyCD -= Time::Delta();
  if (curCheckEnemyCD > 0) return;
  const float interval = Calc::GetFinalAttackInterval(*bio);
  // Set before the search, so finding no monster costs a full interval too, unless CheckMonster
  // clears it for a lost target. An interval of 0.5 makes an attack speed of 2.
  curCheckEnemyCD = interval;
  if (!CheckMonster(true)) return;
  Atk(1 / interval);
  if (bio->target && bio->target->isDead) {
    // A target that is already dead after the call frees the next update to look for another at
    // once.
    curCheckEnemyCD = 0;
    bio->target = nullptr;
  }
}

// The nearest monster in sight wins; with none in sight the nearest one behind cover is taken, and
// the result is still true, so the attack goes ahead.
bool PlayerController::CheckMonster(bool isAtk) {
  if (isAtk && bio->target && (bio->target->isDead || bio->target->isFlashing)) curCheckEnemyCD = 0;
  const Room& room = CurRoom();
  const Vec2 eye = bio->GetPos();
  Nearest overall;
  Nearest inSight;
  for (const Ref<Monster>& monster : room.curMonsterList) {
    if (!monster || monster->isDead || monster->isFlashing || !IsActive(monster->Owner())) continue;
    const Sweep line = Sweep::Line(eye, monster->GetPos());
    overall.Offer(*monster, line.distance);
    if (!Physics::CastThroughPlatforms(line, room.sel)) inSight.Offer(*monster, line.distance);
  }
  bio->visibleTarget = inSight.monster != nullptr;
  bio->target = bio->visibleTarget ? inSight.monster : overall.monster;
  if (!bio->target) {
    bio->ani->StopAtkAni();
    return false;
  }
  bio->endAimPos = bio->target->GetPos();
  return true;
}

void PlayerController::Atk(float speed) {
  Bio* target = bio->target.Get();
  if (!target) return;
  // The first attack leaves the aim ray as it is; later ones with the bow hide it until
  // FinishAttack shows it again.
  const bool isFirst = std::exchange(isFirstAtk, false);
  if (bio->attr->weapon == WeaponType::BrimoArrow && !isFirst) ShowAimRay(false);
  const bool stands = fsm_->normalizedXMovement == 0 && fsm_->normalizedYMovement == 0;
  bio->Atk(target, target->GetPos(), stands ? kStandingAttack : kMovingAttack, 0,
           std::bind_front(&PlayerController::FinishAttack, this), speed, true);
}

void PlayerController::FinishAttack() {
  // Other weapons pick the next target at once, while the bow waits kNockTime before it shows the
  // ray and aims.
  if (bio->attr->weapon != WeaponType::BrimoArrow) {
    CheckMonster(false);
    return;
  }
  const auto aimAgain = [this] {
    ShowAimRay(true);
    CheckMonster(false);
  };
  Globals::DelayAction(this, aimAgain, kNockTime);
}

void PlayerController::ShowAimRay(bool isShow) const { SetActive(bio->ray, isShow); }

}  // namespace moonleaf
