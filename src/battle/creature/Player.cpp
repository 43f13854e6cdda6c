/*
 * Runs the hero's weapon, bars, sounds, effects and touches. OnStart works in a fixed order and
 * stops when InitConfig fails, which leaves the hero without bars, movement sounds and controls.
 * From then on OnUpdate aims and refreshes the shield, while jumps and landings arrive as signals
 * from fsm and are turned into sounds and dust. The skeleton effects go through PlayOnce, which
 * shows one and hides it again when its animation ends.
 */
#include "battle/creature/Player.h"

#include "battle/combat/Skill.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/hud/BioBar.h"
#include "battle/hud/PlayerValue.h"
#include "battle/movement/Fsm2d.h"
#include "battle/player/PlayerController.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/Portal.h"
#include "battle/scene/RunState.h"
#include "battle/scene/Tutorial.h"
#include "battle/scene/Ultimate.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

constexpr int kWeaponSlot = 1;
// The ArmsType column of Equipment.csv.
constexpr int kCrossbowArms = 2;
constexpr int kBowArms = 3;

constexpr Vec2 kToFeet{0, -0.5f};

// Shows an effect's skeleton for the length of one animation.
void PlayOnce(Ref<SkeletonRenderer> effect, std::string_view animation, Action playOver = {}) {
  SetActive(effect, true);
  // The callback holds copies, as it can run after this function has returned. It hides the effect
  // before it calls playOver, so a playOver that shows the same effect again is not undone.
  SpineUtil::PlayAni(effect, animation, [effect, playOver = std::move(playOver)] {
    SetActive(effect, false);
    Invoke(playOver);
  });
}

}  // namespace

void Player::OnStart() {
  // SpineAnimation reads the kind and the weapon's ending when it sets the hero's mixes, so both
  // are filled in before the step that can fail.
  bt = BioType::player;
  tt = TeamType::Our;
  WearWeapon();
  if (!InitConfig(Globals::gameScene ? Globals::gameScene->run.curPlayerAttr : nullptr)) return;
  InitBio("PlayerBar", "PlayerTipArrow");
  InitHealthNumber();
  HookMovement();
  Owner().Require<PlayerController>().Init(*this);
}

// Arms 3 take the ending gong and shoot from arrowPoint. Arms 2 take nu and keep the ShootPoint
// that was already set. Other arms, or no weapon, take shuriken and shoot from the hero's own
// object. oneKillRate changes only if there is a row for the arms.
void Player::WearWeapon() {
  const EquipmentSetting* worn = EquipmentSettings::Get(Globals::GetWearEquipID(kWeaponSlot));
  const int arms = worn ? worn->ArmsType : 0;
  weaponAniNameEnd = arms == kBowArms ? arrow : arms == kCrossbowArms ? bow : shuriken;
  if (arms != kCrossbowArms) ShootPoint = arms == kBowArms ? arrowPoint : Owner();
  if (const auto* power = WeaponSpecialPowerSettings::Get(arms)) oneKillRate = power->OneKillRate;
}

void Player::InitHealthNumber() {
  SceneObject& followParent = SceneObject::Create("followParent", &Owner());
  // A canvas that runs before it is told its mode stretches itself over the screen.
  followParent.SetActive(false);
  // At 100 pixels to the unit the scale is 0.01, so a widget 100 pixels wide spans one unit of the
  // world.
  followParent.SetLocalScale(Vec2(1 / CameraAdapter::pixelsToUnits));
  Canvas& followCanvas = followParent.Add<Canvas>();
  followCanvas.SetMode(CanvasMode::World);
  followCanvas.sortingLayer = SortingLayer::player;
  if (Globals::cameraAdapter) followCanvas.SetWorldCamera(Globals::cameraAdapter->main);
  followParent.SetActive(true);

  if (SceneObject* widget = MakePart("widget/PlayerValue", &followParent)) {
    playerValue = widget->Require<PlayerValue>();
    playerValue->init(*this);
  }
}

void Player::HookMovement() {
  fsm->onJump.Connect(*this, [this] { PlayJumpSfx(); });
  fsm->onAirJump.Connect(*this, [this] { PlayAirJumpSfx(); });
  fsm->onGround.Connect(*this, [this] {
    if (!ani->isPlayJumpStartAni) PlayOnGroundSfx(false);
  });
  fsm->onWallStick.Connect(*this, [] { Globals::RandomPlay("brimo_climb"); });
}

void Player::OnUpdate() {
  Bio::OnUpdate();
  if (!isDead) ani->spine->Aim(target.Get());
  // Set anew in each update, so a ShowShiled call from elsewhere lasts only until the next one
  // unless isOpenShiled agrees.
  ShowShiled(isOpenShiled);
}

void Player::ShowShiled(bool isShow) { SetActiveX(Shield, isShow); }

void Player::SetHPBar(float curHp, bool noAni) {
  Bio::SetHPBar(curHp, noAni);
  if (playerValue) playerValue->SetHp(curHp);
}

void Player::OnTriggerEnter(Collider& other) {
  GameScene* scene = Globals::gameScene.Get();
  if (!scene) return;
  if (other.Owner().Name() == "torii") {
    if (!isOpenDooring) EnterPortal(other);
  } else if (scene->run.chapter == RunState::kTutorial) {
    scene->tutorial.Touch(other);
  }
}

// The caller has made sure that there is a scene. The disabled collider and the flag both keep the
// portal from being entered twice, and nothing in this class clears the flag.
void Player::EnterPortal(Collider& portal) {
  portal.SetEnabled(false);
  isOpenDooring = true;
  Globals::RandomStop("portalLiving");
  Globals::gameScene->portal.PlayADGotoNextPass();
}

// The controls force their jumps, which Fsm2d reports as plain ones even in the air. Only the
// first of them is heard.
void Player::PlayJumpSfx() {
  if (curJumpNum > 1 || !CheckCanJumpUpOver()) return;
  PlayFootEffect("qitiao");
  Globals::RandomPlay("brimo_jump");
}

void Player::PlayAirJumpSfx() {
  if (CheckCanJumpUpOver()) PlayEffectAt("erduantiao", GetPos());
  Globals::RandomPlay("brimo_jump");
}

void Player::PlayOnGroundSfx(bool isJumpDown) {
  if (fsm->IsOnFreedomArea()) return;
  PlayFootEffect("luodi");
  Globals::RandomPlay(isJumpDown ? "jumpDown" : "brimo_land");
}

void Player::PlayFootEffect(std::string_view dust) {
  // On water the wave replaces the dust, and the name passed in goes unused. On land a hero at (3,
  // 2) gets the dust at (3, 1.5).
  isWaterSurface ? PlayWaterSurfaceWaveAni() : PlayEffectAt(dust, GetPos() + kToFeet);
}

void Player::PlayLevelUpAni(Action playOver) {
  PlayOnce(levelUpAni, "animation", std::move(playOver));
  if (bar) bar->PlayLevelUp();
  if (Globals::gameScene) Globals::gameScene->level.PlayLevelBarAni();
}

void Player::PlayReviveAni() { PlayOnce(reviveAni, "animation"); }
void Player::PlayJumpDownLightAni() { PlayOnce(JumpDownAni, "animation"); }

// delayOver is timed from this call, not from the end of the animation. playOver comes after
// StartAniState, so the animation states have been started by the time it runs. The animation is
// played straight on the bone, so SpineAnimation's lastType does not learn of it.
void Player::PlayJumpDownSpineAni(float delay, Action delayOver, Action playOver) {
  SetActive(ani->spine, true);
  PlayJumpDownLightAni();
  SpineUtil::PlayAni(ani->spine->bone, "jump_appearance3", [this, playOver = std::move(playOver)] {
    ani->StartAniState();
    Invoke(playOver);
  });
  if (delayOver) Globals::DelayAction(this, std::move(delayOver), delay);
}

void Player::PlayUltAni(Action playerOver) {
  const SkillPtr skill = Globals::gameScene ? Globals::gameScene->ultimate.curSealSkill : nullptr;
  // It can capture by reference because it is called only before this method returns; PlayOnce
  // gets its own copy of playerOver. With neither of the two skills current, nothing plays and
  // playerOver is not called.
  const auto charge = [&](Ref<SkeletonRenderer> effect, std::string_view animation) {
    SpineUtil::ResetAni(effect);
    PlayOnce(effect, animation, playerOver);
  };
  if (skill && skill->Id() == SkillId::kMoonSlash) charge(skill_01, "eff_juqi2");
  if (skill && skill->Id() == SkillId::kFrogSeal) charge(skill_02, "eff_juqi");
}

}  // namespace moonleaf
