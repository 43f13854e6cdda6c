// Hurts, heals, and the steps of a death.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/hud/BioBar.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "battle/scene/RunState.h"
#include "engine/core/Format.h"
#include "framework/settings/TableText.h"
#include "framework/util/Timer.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

// Seconds.
constexpr float kHealDelay = 0.3f;
constexpr float kDropDelay = 0.5f;
constexpr float kRemovalDelay = 10;

}  // namespace

// The order of the checks matters. An open shield swallows any hurt, even a forced one, but lets
// heals pass. God mode then turns away whatever is not forced, heals included, and just shows the
// hurt animation. A creature without a bar takes nothing at all.
void Bio::TransformHP(Calc::HurtInfo info) {
  if (isOpenShiled && info.isHurt) return;
  if (IsGod() && !info.isForce) return ani->spine->PlayHurt();
  if (!bar) return;
  if (!info.isHit) return TakeMiss(info);
  info.isHurt ? TakeHurt(std::move(info)) : TakeHeal(info);
}

// A miss that shows no text ends here, so it does not set off the hero's heal either.
void Bio::TakeMiss(const Calc::HurtInfo& info) {
  if (info.scaleText <= 0) return;
  bar->PlayMiss();
  if (bt != BioType::player) return;
  if (const SkillPtr skill = Skill::Learned(SkillId::kSecondWind)) {
    // Param1 is a share of the maximum: 0.05 of 200 asks for a heal of 10. It is forced so that
    // god mode does not refuse it.
    const float amount = Calc::GetFinalHpMax(this) * skill->config.Param1;
    TransformHP(Calc::HurtInfo::ForcedHeal(this, *this, amount));
  }
}

void Bio::TakeHurt(Calc::HurtInfo info) {
  const bool showsText = info.scaleText > 0;
  if (info.isOneKill) {
    if (showsText) bar->PlayOneKill();
    // One more than the health left, so that converting to a whole number cannot leave a
    // remainder: 40.6 becomes 41.6, and 41 or 42 both kill.
    info.value = ToInt(attr->curHp + 1);
  } else {
    if (bt == BioType::player) {
      Globals::RandomPlay("brimo_hurt");
      if (Globals::gameScene) Globals::gameScene->screen.PlayHurtBox();
    }
    // Forced hurts, such as reflected ones and the ticks of a burn, give no god time; otherwise
    // they would shield the victim from real hits.
    if (!info.isForce) curGodTime = godTime;
    if (showsText) {
      const std::string number = ToText(info.value);
      info.isCrit ? bar->PlaySubCrit(number) : bar->PlaySubNormal(number, info.scaleText);
    }
  }
  SetHP(attr->curHp - info.value, info.fire.Get(), false);
  // Runs after the health is set, so even a fatal hit is reflected.
  ReflectHurt(info);
}

// The isReboundHurt mark stops two creatures that both reflect from answering each other without
// end.
void Bio::ReflectHurt(const Calc::HurtInfo& info) {
  if (!info.fire || !info.target || info.fire == info.target || info.isReboundHurt) return;
  Calc::HurtInfo back{.fire = this, .target = info.fire, .isForce = true, .isReboundHurt = true};
  // The percentage is a fraction: 0.2 of a hurt of 30 returns 6. A result below 1 is not sent.
  back.SetAmount(attr->ReboundDamagePercent.Val() * info.value);
  if (back.value >= 1) info.fire->TransformHP(std::move(back));
}

void Bio::TakeHeal(const Calc::HurtInfo& info) {
  if (info.value <= 0) return;
  Globals::RandomPlay("brimo_healed");
  PlayEffect("role_recovery");
  const int amount = FloorToInt(Calc::GetFinalCrueHp(*this, info.realVal));
  // The amount is fixed now, but it is added to the health that the creature has when the delay
  // ends, so hurts taken in between still count. The info is copied because the caller's may be
  // gone by then.
  const auto heal = [this, info, amount] {
    if (info.scaleText > 0) bar->PlayAdd(ToText(amount), info.flyName);
    SetHP(attr->curHp + amount, info.fire.Get(), false);
  };
  Globals::DelayAction(this, heal, kHealDelay);
}

// Keeps the health between 0 and the maximum, and saves the hero's. The isDead check makes the
// steps of a death run once, however many hits land at zero.
void Bio::SetHP(float value, Bio* murderer, bool noAni) {
  attr->curHp = value <= 0 ? 0 : std::min(value, Calc::GetFinalHpMax(this));
  SaveHealth();
  if (attr->curHp == 0 && !isDead) {
    NoteDeath(murderer);
    // A creature that is not running has its body hidden and nothing more: no drops are scheduled
    // and no kill coins are added, though the kill has been noted.
    if (!IsRunning()) return SetActive(ani ? ani->spine : nullptr, false);
    BeginDeath();
  }
  SetHPBar(attr->curHp, noAni);
}

void Bio::SetHPBar(float curHp, bool noAni) {
  if (bar) bar->SetHp(curHp, noAni);
}

// Once a run is over its keys are reset, and a late hit must not reach into the next one.
void Bio::SaveHealth() const {
  const bool isRunOver = Globals::gameScene && Globals::gameScene->results.isFinished;
  if (bt == BioType::player && !isRunOver) RunSave::CurHp.Set(attr->curHp);
}

// Sets isDead before anything else, so that later hits find the creature dead.
void Bio::NoteDeath(Bio* killer) {
  isDead = true;
  murderer = killer;
  // A freeze holds the skeleton's time scale at 0, and a death animation would stand still.
  if (isFreeze) SetFreeze(false, false);
  if (!config) return;
  if (GameScene* scene = Globals::gameScene.Get()) {
    // The pieces of a split have isSubBio set in InitDeathSplit and so do not add to the kill
    // count.
    if (!isMaker && !isSubBio) scene->run.CountKill(config->Id);
    if (bt == BioType::player) scene->revive.NoteDeath();
  }
  if (!TableText::IsNone(config->DeathMusic)) Globals::RandomPlay(config->DeathMusic, false, false);
}

// A death ends in one of two ways. A body that plays its death animation reaches DeadedCallback
// when that is over. Any other bursts at once, and RunDropStep calls DeadedCallback after
// kDropDelay. The coins are counted now, without waiting for the drops.
void Bio::BeginDeath() {
  isDropDue_ = true;
  Globals::DelayAction(this, std::bind_front(&Bio::RunDropStep, this), kDropDelay);
  if (!PlaysDeathAnimation()) Burst();
  if (Globals::gameScene) Globals::gameScene->loot.curPassDropCoin += drops_.killCoin;
}

// Other than a boss, only a creature that splits keeps its body to die in, and a frog does not
// split. A body with no death animation to play bursts, or its death would never end.
bool Bio::PlaysDeathAnimation() const {
  const bool keepsBody = bt != BioType::normal || (HasDeathSplit() && !isFrog);
  return keepsBody && ani->spine->IsHasAnimation(SpineAnimation::AniType::death);
}

void Bio::Burst() {
  if (config && config->Id == BioId::kDaruma) {
    PlayEffect("monster_colouredribbon_1");
  } else if (std::ranges::any_of(Skill::DeadAniSkill,
                                 [](int id) { return !!Skill::Learned(id); })) {
    // TryPerformSkill passes over ids that are not learned, so the whole list can be tried.
    for (const int skillId : Skill::DeadAniSkill) TryPerformSkill(skillId);
  } else {
    PlayEffect("monster_blast_1");
  }
  SetActive(ani->spine, false);
}

// ReleaseDrops gives false when a short animation has already let the drops out; DeadedCallback
// has then run and must not run again.
void Bio::RunDropStep() {
  if (ReleaseDrops() && !PlaysDeathAnimation()) DeadedCallback();
}

// False if that has been done already.
bool Bio::ReleaseDrops() {
  if (!std::exchange(isDropDue_, false)) return false;
  if (Globals::gameScene) drops_.MakeDeadItem(*this, *Globals::gameScene);
  SbowDeathSplit();
  return true;
}

// Brings out the children that InitDeathSplit made and kept inactive. Each place chosen is handed
// on to the search for the next one.
void Bio::SbowDeathSplit() {
  std::vector<Vec2> placed;
  for (const Ref<Bio>& child : subChildList) {
    if (!child) continue;
    // Every second child is mirrored: with 0 placed the factor is 1, with 1 placed it is -1, with
    // 2 it is 1 again.
    const Vec2 mirror{placed.size() % 2 == 1 ? -1 : 1, 1};
    child->Owner().SetActive(true);
    placed.push_back(GetSafePos(*child, GetPos(), placed));
    child->Owner().SetPosition(placed.back());
    if (child->Filp) child->Filp->SetLocalScale(child->Filp->LocalScale() * mirror);
  }
}

// The last step of a death. The hero is handed to the revive; another creature is switched off now
// and destroyed later, unless isDeadDestroy is false, which leaves its object as it is.
void Bio::DeadedCallback() {
  // A short death animation ends before the drops are due, and the wait dies with the object.
  ReleaseDrops();
  RewardMurderer();
  if (bt == BioType::player) {
    if (Globals::gameScene) Globals::gameScene->revive.HandleDeath();
  } else if (isDeadDestroy) {
    Owner().SetActive(false);
    // Skill timers live on this object and act on the creature, so they are stopped now and not
    // left until the removal.
    CloseAllTimer();
    Owner().Destroy(kRemovalDelay);
  }
}

// The killer is judged now, not when the blow fell: one that has died or gone since gets no heal.
void Bio::RewardMurderer() {
  if (!murderer || murderer->isDead) return;
  const float amount = Calc::GetKIllResponse(*murderer);
  if (amount > 0) murderer->TransformHP(Calc::HurtInfo::ForcedHeal(this, *murderer, amount));
}

void Bio::CloseAllTimer() {
  for (Brimo::Timer* timer : Owner().GetAll<Brimo::Timer>()) timer->Stop();
}

}  // namespace moonleaf
