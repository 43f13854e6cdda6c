/*
 * Carries out a creature's close-range attack as a coroutine, from aiming to the callback that
 * reports its end. Init must come first, since the stages use the wielder unchecked. Atk stores
 * the callback, which also marks the attack as under way, and starts the stages for the weapon's
 * kind. They wait on cues that a tween fires when it ends or meets a wall. Both a finished attack
 * and one cut short go through Finish, which stops the movement and gives the callback back.
 */
#include "battle/weapons/MeleeWeapon.h"

#include "battle/combat/Ids.h"
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "battle/weapons/Hits.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"
#include "framework/util/SpineUtil.h"

namespace moonleaf {
namespace {

constexpr float kWindUpSeconds = 0.4f;  // of a rush and of a charge
enum Stage { kWindUp, kCharge, kFinish };

bool MeetsWall(const Sweep& sweep) {
  return static_cast<bool>(Physics::CastThroughPlatforms(sweep, CurRoom().sel));
}

// The object is tested when the action runs, so a weapon without a warning just gets an empty step
// in its sequence.
Action Switch(Ref<SceneObject> object, bool active) {
  return [=] {
    if (object) object->SetActive(active);
  };
}

// Firing this copy has to wake whoever awaits the original: the attacks keep one cue and hand
// copies to their tweens.
Action Firing(const Cue& cue) {
  return [cue] { cue.Fire(); };
}

}  // namespace

void MeleeWeapon::Init(Bio& wielder, int /*index*/) {
  SetAtkCollider(false);
  bio = wielder;
}

void MeleeWeapon::SetAtkCollider(bool isShow) const {
  if (atkCollider) atkCollider->Owner().SetActive(isShow);
}

void MeleeWeapon::Atk(Action atkOver, bool isPlayAtkAni) {
  // Returning before the callback is stored keeps an empty weapon out of Attack, which would
  // throw, and leaves OnUpdate and OnDisable nothing to cut short.
  if (meleeWeaponType == MeleeWeaponType::Empty) return;
  // Stored before the task starts, because Finish does nothing while it is empty.
  atkOver_ = std::move(atkOver);
  StartTask(Attack(isPlayAtkAni));
}

Task MeleeWeapon::Attack(bool isPlayAtkAni) {
  switch (meleeWeaponType) {
    case MeleeWeaponType::ThreeStageAtk:
      return ThreeStageAtk();
    case MeleeWeaponType::RedHeadRush:
      return RedHeadRush(isPlayAtkAni);
    case MeleeWeaponType::Normal:
      return Normal();
    case MeleeWeaponType::BigSpider:
      return BigSpider();
    case MeleeWeaponType::Empty:
      break;
  }
  throw std::logic_error("an empty weapon does not attack");
}

// One cleanup serves every kind: the charge and the drop had switched the creature's own animation
// off, and the drop had set isFlashing. A second call finds atkOver_ empty and returns.
void MeleeWeapon::Finish() {
  if (!atkOver_) return;
  seq.Kill();
  SetAtkCollider(false);
  bio->ani->SetEnabled(true);
  if (meleeWeaponType == MeleeWeaponType::BigSpider) bio->isFlashing = false;
  // The exchange empties atkOver_ before the callback runs, so a callback that calls Atk again
  // does not have its new attack wiped.
  Invoke(*std::exchange(atkOver_, std::nullopt));
}

// Death ends the attack, whose stages would else drag the body on and replace its death animation.
void MeleeWeapon::OnUpdate() {
  if (atkOver_ && bio->isDead) CutShort();
}

// Hiding the wielder has stopped the attack's tasks, which alone would end it.
void MeleeWeapon::OnDisable() { CutShort(); }

void MeleeWeapon::CutShort() {
  if (!atkOver_) return;
  // The tasks stop first, so that no stage wakes and goes on after the cleanup.
  StopAllTasks();
  if (warning) warning->SetActive(false);
  Finish();
}

// It ends with its animation, which may come before or after the blow.
Task MeleeWeapon::Normal() {
  bio->ani->Aim(bio->target.Get());
  bio->ani->PlayAtkAni(
      0, [this] { Finish(); }, 1);
  co_await Seconds(skillBallTime);

  // Read after the wait, so the blow falls where the collider is by then.
  const Shape area = Shape::Circle(atkCollider->GetBounds().Center(), atkCollider->Radius());
  ForEachCreatureIn(area, kMostMeleeHits, [this](Bio& victim) {
    if (IsVictim(victim)) Hurt(victim);
  });
}

// With the aim point on the creature itself, the rush stays on the spot.
Task MeleeWeapon::RedHeadRush(bool isPlayAtkAni) {
  constexpr float kRestSeconds = 1, kLookAhead = 0.3f;
  bio->ani->Aim(bio->target.Get());
  co_await Seconds(kWindUpSeconds);

  bio->fsm->collider().SetEnabled(true);
  if (isPlayAtkAni) bio->ani->PlayAtkAni(0, {}, 1);
  const Vec2 direction = Normalized(bio->endAimPos - bio->GetPos());
  seq.Kill();
  // Fired by a wall or by the end of the rest, whichever comes first. With the defaults an
  // unhindered rush is over 0.75 + 1 = 1.75 seconds after the wind-up.
  const Cue over;
  seq = Tween::Sequence(*this)
            .Append(Tween::Move(bio->Owner(), bio->GetPos() + direction * rushMag, rushTime))
            .AppendCallback(
                [this] { bio->fsm->normalizedXMovement = bio->fsm->normalizedYMovement = 0; })
            .AppendInterval(kRestSeconds)
            .AppendCallback(Firing(over))
            .OnUpdate([this, direction, over] {
              if (MeetsWall(Sweep::Ray(bio->GetPos(), direction, kLookAhead))) over.Fire();
            });
  co_await over;
  Finish();
}

// A wall ends the charge early; one kind of creature bounces back from it.
Task MeleeWeapon::ThreeStageAtk() {
  constexpr float kLookAhead = 0.5f, kRecoil = 3;
  bio->ani->SetEnabled(false);
  co_await Seconds(kWindUpSeconds);

  const Vec2 position = bio->GetPos();
  // Only the side of the aim point counts, not its distance. With time 1 and speed 5, a charge
  // from x = 2 at an aim of x = 4 ends at x = 7. If both x are equal, the creature stays in place
  // and faces left.
  const Vec2 direction = position.x < bio->endAimPos.x ? kRight : kLeft;
  const Vec2 end =
      position.x == bio->endAimPos.x ? position : position + direction * (time * speed);
  seq.Kill();
  co_await PlayOnceOnBody(aniName.at(kWindUp));

  SetAtkCollider(true);
  PlayOnBody(aniName.at(kCharge), {}, true);
  const Cue stopped;
  const auto lookAhead = [this, direction, stopped] {
    bio->fsm->facingLeft = direction == kLeft;
    const Sweep ahead = Sweep::Box(bio->GetPos(), bio->fsm->Box().Size(), direction, kLookAhead);
    if (!MeetsWall(ahead)) return;
    // A charge to the right dashes by {-3, 3}: back and up.
    if (bio->config->Id == BioId::kRecoiler) bio->fsm->Dash({-kRecoil * direction.x, kRecoil});
    stopped.Fire();
  };
  seq = Tween::Move(bio->Owner(), end, time).OnUpdate(lookAhead).OnComplete(Firing(stopped));
  co_await stopped;

  // After a wall the move is still running and would push the creature on during the finishing
  // animation.
  seq.Kill();
  co_await PlayOnceOnBody(aniName.at(kFinish));
  Finish();
}

// It lands on the first solid ground, or else where its drop ends. Out of reach all the while, it
// spins its web meanwhile.
Task MeleeWeapon::BigSpider() {
  constexpr float kLowestY = -4, kLookDown = 1, kSettleSeconds = 0.2f;
  bio->isFlashing = true;
  bio->ani->Aim(bio->target.Get());
  bio->ani->SetEnabled(false);
  PlayOnBody("attack2");

  // Kept from before the drop: both the web and the landing search the column below this point,
  // not below the landing place.
  const Vec2 begin = bio->GetPos();
  const Cue landed;
  seq = Tween::Sequence(*this)
            .AppendCallback(Switch(warning, true))
            .AppendInterval(BigSpiderWarnTime)
            .AppendCallback(Switch(warning, false))
            .Append(Tween::Move(bio->Owner(), {bio->endAimPos.x, kLowestY}, time))
            .OnUpdate([this, landed] {
              if (MeetsWall(Sweep::Ray(bio->GetPos(), kDown, kLookDown))) landed.Fire();
            })
            .OnComplete(Firing(landed));
  if (eff) StartTask(SpinWeb(begin));
  co_await landed;

  seq.Kill();
  // Ground met during the warning ends the sequence before its hiding step.
  if (warning) warning->SetActive(false);
  co_await Seconds(kSettleSeconds);
  TryHurt(begin);
  Finish();
}

// Open while its animation plays, and no longer than a while.
Task MeleeWeapon::SpinWeb(Vec2 begin) {
  constexpr float kDelaySeconds = 1.3f, kLongestOpenSeconds = 1.3f;
  co_await Seconds(kDelaySeconds);
  // Shared with the callback, which may run after this task has ended by time or death and its
  // locals are gone.
  const auto isOpen = std::make_shared<bool>(true);
  SpineUtil::PlayAni(eff, "animation", [isOpen] { *isOpen = false; });
  const double closing = Time::Now() + kLongestOpenSeconds;
  // With the defaults the attack is over by 0.6 + 1 + 0.2 = 1.8 seconds, but the web may last
  // until 2.6. Death is tested here because after Finish it no longer stops the tasks.
  while (*isOpen && !bio->isDead && Time::Now() < closing) {
    // A frame in which no time passes, as in a pause, deals no damage.
    if (Time::Delta() > 0) TryHurt(begin);
    co_await NextFrame();
  }
}

// Hurts the first of the hero's side in the column below `center`.
bool MeleeWeapon::TryHurt(Vec2 center) const {
  constexpr float kDepth = 20;
  const Sweep column = Sweep::Circle(center, atkCollider->Radius(), kDown, kDepth);
  Bio* first = nullptr;
  ForEachCreatureHit(column, kMostMeleeHits, [this, &first](Bio& victim) {
    // The visit cannot end the query, so later hits are passed over by the test on `first`.
    if (!first && IsVictim(victim) && victim.tt != TeamType::Enemy) first = &victim;
  });
  if (first) Hurt(*first);
  return first != nullptr;
}

bool MeleeWeapon::IsVictim(const Bio& creature) const {
  return IsOpponent(creature, bio->tt) && creature.bt != BioType::Npc;
}

void MeleeWeapon::Hurt(Bio& target) const {
  Calc::HurtInfo info = Calc::GetHurt(bio.Get(), &target, AtkType::melee, HurtType::bump);
  info.battlefield =
      Format("{0} 近战攻击 {1} 造成伤害 {2}", bio->config->Name, target.config->Name, info.value);
  info.isHit = Calc::IsHit(*bio, target);
  if (info.isHit && !target.isDead) FlashHurt(target);
  // A miss is handed over too, so isHit has to be set before the info is moved.
  target.TransformHP(std::move(info));
}

void MeleeWeapon::PlayOnBody(std::string_view name, Action over, bool loop) {
  // A dead wielder gets no animation and `over` is dropped. A task waiting for PlayOnceOnBody then
  // stays waiting until OnUpdate cuts the attack short.
  if (bio->isDead) return;
  SpineUtil::PlayAni(bio->ani->spine->bone, name, std::move(over), SpineAnimation::kBodyTrack,
                     loop);
}

Cue MeleeWeapon::PlayOnceOnBody(std::string_view name) {
  const Cue ended;
  PlayOnBody(name, Firing(ended));
  return ended;
}

}  // namespace moonleaf
