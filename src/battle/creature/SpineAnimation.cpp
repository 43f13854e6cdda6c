/*
 * Plays a skeleton's animations by kind and drives its aim, its hit flash and its footstep events.
 * A kind is an index into kKinds, which tells its name, whether it loops and whether the weapon's
 * ending is added. PlayAni decides whether to start at all, then empties the track and hands over
 * to SetAnimation. OnUpdate keeps the body turned to the right side and moves the flash on. bio
 * and bone must be set before OnStart, which uses both.
 */
#include "battle/creature/SpineAnimation.h"

#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

using enum SpineAnimation::AniType;

struct Kind {
  std::string_view name;
  bool loops;
  bool goesByWeapon;
};

// In the order of AniType.
constexpr Kind kKinds[] = {
    {"empty", false, false},     {"aim", true, true},
    {"attack", false, true},     {"climb", true, true},
    {"death", false, false},     {"draw", false, false},
    {"idle", true, true},        {"jumpDown", false, true},
    {"jumpUp", false, true},     {"move", true, true},
    {"moveBack", true, true},    {"jumpDown2", true, true},
    {"jumpDownLD", false, true}, {"jump_appearance3", true, false},
};

constexpr float kAimFade = 0.25f;   // seconds
constexpr float kDustShift = 0.3f;  // the dust's picture trails to the left

// The enumerator's value is the row's index, so a new AniType needs its row at the same place in
// kKinds.
const Kind& KindOf(SpineAnimation::AniType kind) { return kKinds[static_cast<int>(kind)]; }

}  // namespace

void SpineAnimation::OnStart() {
  aimBone = bone->FindBone(aimBoneName);
  bone->onEvent.Connect(*this, [this](std::string_view name) { HandleEvent(name); });
  if (bio->bt == BioType::player) SetHeroMixes();
}

// The mixes are stored under the names that hold at this moment, so weaponAniNameEnd has to be
// filled in before; a later change of weapon would not carry them over.
void SpineAnimation::SetHeroMixes() {
  const auto mix = [this](AniType from, AniType to, float seconds) {
    bone->SetMix(GetAniName(from), GetAniName(to), seconds);
  };
  mix(attack, aim, kAimFade);
  mix(aim, attack, 0);
  mix(jumpDown2, jumpDown, 0);
  mix(idle, jump_appearance3, 0);
}

void SpineAnimation::OnUpdate() {
  UpdateFlip();
  if (flash_.inHittedChangeColor) AdvanceFlash();
}

std::string SpineAnimation::GetAniName(AniType kind) const {
  std::string name(KindOf(kind).name);
  const std::string& weapon = bio->weaponAniNameEnd;
  // With the ending gong, attack becomes attack_gong while death stays death. An empty ending adds
  // no underscore.
  return KindOf(kind).goesByWeapon && !weapon.empty() ? name + "_" + weapon : name;
}

bool SpineAnimation::IsLoop(AniType kind) { return KindOf(kind).loops; }

bool SpineAnimation::IsHasAnimation(AniType kind) const {
  return bone->HasAnimation(GetAniName(kind));
}

void SpineAnimation::PlayAni(AniType kind, int track, bool isCheckLast) {
  if (kind == empty || !bone) return;
  // The fallback comes before the checks, so that they compare the kind that is really going to
  // play.
  if (kind == moveBack && !IsHasAnimation(moveBack)) kind = move;
  if (CheckLoop(kind, track) || CheckPlaying(kind, track)) return;
  if (isCheckLast && kind == lastType) return;
  // If the skeleton lacks the kind, SetAnimation does nothing and the track stays empty instead of
  // going on with the old animation.
  bone->SetEmptyAnimation(track, 0);
  // One value serves all tracks: an attack on the attack track also changes what isCheckLast
  // compares on the body track.
  lastType = kind;
  SetAnimation(track, kind, IsLoop(kind));
}

void SpineAnimation::SetAnimation(int track, AniType kind, bool loop) {
  if (IsHasAnimation(kind)) bone->SetAnimation(track, GetAniName(kind), loop);
}

void SpineAnimation::AddAnimation(int track, AniType kind, bool loop, float delay) {
  const std::string name = GetAniName(kind);
  if (!bone->HasAnimation(name)) return Log::Info("{0}  {1} is not found", Owner().Name(), name);
  bone->AddAnimation(track, name, loop, delay);
}

bool SpineAnimation::CheckLoop(AniType kind, int track) const {
  const TrackEntry* current = bone->Current(track);
  return current && current->loop && current->Name() == GetAniName(kind);
}

bool SpineAnimation::CheckPlaying(AniType kind, int track) const {
  const TrackEntry* current = bone->Current(track);
  return current && !current->IsComplete() && current->Name() == GetAniName(kind);
}

void SpineAnimation::Aim(const Bio* target) {
  if (!aimBone) return;
  if (!target) return bone->SetToSetupPose();
  bone->SetBonePosition(*aimBone, Owner().WorldToLocal(target->GetPos()));
}

void SpineAnimation::UpdateFlip() { Mirror(Owner(), isFilyX); }

void SpineAnimation::Mirror(SceneObject& object, bool isMirrored) {
  const Vec2 scale = object.LocalScale();
  // A scale of (-2, 1) with isMirrored false becomes (2, 1). When the sign already fits nothing is
  // written, so calling this in each frame does not flip the object back and forth.
  if ((scale.x < 0) != isMirrored) object.SetLocalScale({-scale.x, scale.y});
}

// It builds up over changeColorTime (a build-up shorter than a step starts at full strength), then
// fades by a step's length in each frame. It goes by frames, so it also ends while the game is
// paused.
void SpineAnimation::AdvanceFlash() {
  float& phase = bone->fillPhase;
  bone->fillColor = kWhite;
  if (flash_.hittedColorTimer == 0) phase = 1;
  flash_.hittedColorTimer += Time::kStep;
  if (flash_.hittedColorTimer < changeColorTime) {
    // With a step of 0.02 and a build-up of 0.15, the seventh frame reaches 0.14 / 0.15, about
    // 0.93; from the eighth on the phase falls by 0.02 a frame.
    phase = flash_.hittedColorTimer / changeColorTime;
  } else {
    phase = std::max(0.0f, phase - Time::kStep);
    // Clearing the timer along with the flag lets the next hit build up from the start. A hit
    // during a flash does not restart it, as PlayHurt only sets the flag.
    if (phase == 0) flash_ = {};
  }
}

void SpineAnimation::HandleEvent(std::string_view name) {
  if (name == "footstep") return PlayFootstep();
  auto* hero = dynamic_cast<Player*>(bio.Get());
  if (hero && name == "footstep2") hero->PlayOnGroundSfx(true);
}

void SpineAnimation::PlayFootstep() {
  Globals::RandomPlay("brimo_move");
  if (bio->isWaterSurface) return bio->PlayWaterSurfaceWaveAni();
  const Bounds box = bio->fsm->Box();
  // Facing left with the box centred at x = 5 puts the dust at 5.3.
  const float shift = bio->fsm->facingLeft ? kDustShift : 0;
  Bio::PlayEffectAt("role_jump_4", {box.Center().x + shift, box.min.y});
}

}  // namespace moonleaf
