// What the hero's skills do to a creature: effects over time, bursts around it, and the shield.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Room.h"
#include "battle/scene/SkillBag.h"
#include "battle/weapons/Hits.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/Timer.h"

namespace moonleaf {
namespace {

// PerformSkill wraps a skill in a Casting, which picks the effect by the skill's id: a timer on
// the victim, or a burst over its team nearby. A timer carries a key made from that id, so using
// the skill again while one is found restarts its count instead of stacking a second. The skill is
// also listed in the victim's buff, and most timers take it out when they end. The hero's shield
// works apart from this, as CheckShield opens and closes it in turn.
constexpr std::string_view kBurning = "buff_burning_1";
constexpr std::string_view kPoisoned = "buff_poisoning_1";
constexpr std::string_view kChilled = "buff_frozen_1";
// Must stay above 0, or TakeHurt would show no number for these hurts.
constexpr float kSmallText = 0.48f;
constexpr int kMostBurstHits = 20;

// With {5, 0.5, 0.2} there are five ticks, half a second apart, each a fifth of a hit's damage.
struct Ticks {
  float count;
  float interval;
  float factor;  // of the damage of a hit
};

// One use of a skill. Timers keep copies of it; they live on their victim's object, and so may
// refer to the victim.
class Casting {
 public:
  Casting(Bio* fire, SkillPtr skill, AtkType at)
      : fire_(fire), skill_(std::move(skill)), row_(skill_->config), at_(at) {}

  // Restarts the count of the victim's timer for this skill; false if it has none.
  bool Prolong(const Bio& victim) const {
    Brimo::Timer* timer = victim.TryGetTimer(Key());
    if (timer) timer->ResetCount();
    return timer != nullptr;
  }

  // A skill with an id not listed here does nothing more; it just stays in the victim's buff.
  void ActOn(Bio& victim) const {
    switch (row_.Id) {
      case SkillId::kFire:
      case SkillId::kInferno:
      case SkillId::kFireOrb:
        return Burn(victim, {row_.Param1, row_.Param2, row_.Param3});
      case SkillId::kPoison:
      case SkillId::kVenom:
        return Poison(victim, {row_.Param1, row_.Param2, row_.Param3});
      case SkillId::kThunder:
      case SkillId::kStorm:
        return Thunder(victim, true);
      case SkillId::kThunderOrb:
        return Thunder(victim, false);
      case SkillId::kFrost:
        return Chill(victim, true);
      case SkillId::kIceOrb:
        return Chill(victim, false);
      case SkillId::kDeathFreeze:
        return DeathFreeze(victim);
      case SkillId::kDeathBurn:
        return DeathBurn(victim);
    }
  }

 private:
  // Made from the id and not from the kind of effect, so kFire and kInferno can burn side by side.
  std::string Key() const { return Format("Timer_{0}", row_.Id); }

  Brimo::Timer& AddTimer(Bio& victim) const {
    auto& timer = victim.Owner().Add<Brimo::Timer>();
    timer.key = Key();
    return timer;
  }

  // Takes out one entry, as PerformSkill adds one. A neighbour reached by a death burst was not
  // given an entry by it, so finding none is normal.
  void Lift(Bio& victim) const {
    std::vector<SkillPtr>& effects = victim.attr->buff;
    const auto found = std::ranges::find(effects, skill_);
    if (found != effects.end()) effects.erase(found);
  }

  // The share is taken from the unrounded damage and then floored: 33.7 at a factor of 0.3 gives
  // 10. Being forced, the hurt gets through god mode and gives the victim no god time.
  Calc::HurtInfo Hurt(Bio& victim, HurtType kind, float factor, bool isFromBuff) const {
    const Calc::HurtRules rules{.noOneKill = true, .noCrit = true, .isFromBuff = isFromBuff};
    Calc::HurtInfo hurt = Calc::GetHurt(fire_.Get(), &victim, at_, kind, rules);
    hurt.value = FloorToInt(hurt.realVal * factor);
    hurt.isForce = true;
    return hurt;
  }

  void Sting(Bio& victim, HurtType kind, float factor, bool isFromBuff) const {
    Calc::HurtInfo hurt = Hurt(victim, kind, factor, isFromBuff);
    hurt.scaleText = kSmallText;
    victim.TransformHP(std::move(hurt));
  }

  auto Tick(Bio& victim, std::string_view effect, HurtType kind, float factor) const {
    // Copies the Casting, which is a local of PerformSkill and is gone by the first tick. The
    // effect name is kept as a view, so it has to be a constant like those above.
    return [*this, &victim, effect, kind, factor](Brimo::Timer&) {
      victim.PlayEffect(effect, true);
      Sting(victim, kind, factor, true);
    };
  }

  void Burn(Bio& victim, Ticks ticks) const {
    const auto end = [*this, &victim](Brimo::Timer&) {
      Lift(victim);
      victim.StopEffect(kBurning);
    };
    AddTimer(victim).Play(ticks.interval, ToInt(ticks.count),
                          Tick(victim, kBurning, HurtType::fire, ticks.factor), end);
  }

  // Its first tick comes at once, and the victim counts as poisoned for good.
  void Poison(Bio& victim, Ticks ticks) const {
    const auto end = [&victim](Brimo::Timer&) { victim.StopEffect(kPoisoned); };
    AddTimer(victim).Play(ticks.interval, ToInt(ticks.count),
                          Tick(victim, kPoisoned, HurtType::poison, ticks.factor), end, 0, true);
  }

  // Does no damage and does not touch movement; for Param1 seconds the victim has the skill in its
  // buff, and then it is lifted.
  void Chill(Bio& victim, bool shows) const {
    if (shows) victim.PlayEffect(kChilled, true);
    AddTimer(victim).Play(row_.Param1, [*this, &victim, shows](Brimo::Timer&) {
      Lift(victim);
      if (shows) victim.StopEffect(kChilled);
    });
  }

  void Thunder(Bio& center, bool strikesCenter) const {
    Globals::RandomPlay("zapShot");
    if (strikesCenter) center.PlayEffect("bullet_thunder_1");
    for (Bio* victim : TeamAround(center)) {
      // An orb spares the creature it struck and hurts the others around it.
      if (strikesCenter || victim != &center) Sting(*victim, HurtType::thunder, row_.Param2, false);
    }
  }

  void DeathFreeze(Bio& center) const {
    if (IsDaruma(center)) return;
    center.PlayEffect("monster_frozendeath_1");
    for (Bio* victim : TeamAround(center)) {
      // This can kill a neighbour, whose Burst may start the next burst from inside this loop. The
      // chain ends because a creature that is already dead does not begin its death again.
      victim->TransformHP(Hurt(*victim, HurtType::ice, row_.Param2, false));
      victim->SetFreeze(true, false);
      // A victim already held by this skill has its timer restarted; a second timer beside the
      // first would let it be thawed too early.
      if (Prolong(*victim)) continue;
      AddTimer(*victim).Play(row_.Param3, [*this, victim](Brimo::Timer&) {
        victim->SetFreeze(false, false);
        Lift(*victim);
      });
    }
  }

  void DeathBurn(Bio& center) const {
    if (IsDaruma(center)) return;
    center.PlayEffect("monster_burningdeath_1");
    for (Bio* victim : TeamAround(center)) {
      victim->TransformHP(Hurt(*victim, HurtType::fire, row_.Param2, false));
      // Param1 and Param2 are taken by the radius and the burst's own share, so the burn reads the
      // three after them.
      if (!Prolong(*victim)) Burn(*victim, {row_.Param3, row_.Param4, row_.Param5});
    }
  }

  // Those of its team within the skill's radius, itself included.
  std::vector<Bio*> TeamAround(const Bio& center) const {
    std::vector<Bio*> team;
    if (!Globals::gameScene) return team;
    // No direction and no distance: the circle tests the spot where it stands.
    const Sweep area = Sweep::Circle(center.GetPos(), row_.Param1, {}, 0);
    ForEachCreatureHit(area, kMostBurstHits, [&](Bio& bio) {
      if (bio.tt == center.tt) team.push_back(&bio);
    });
    return team;
  }

  static bool IsDaruma(const Bio& bio) { return bio.config && bio.config->Id == BioId::kDaruma; }

  Ref<Bio> fire_;
  SkillPtr skill_;
  // Declared after skill_ because the constructor reads it through skill_; the parameter itself
  // has been moved from by then.
  const NinjutsuSetting& row_;
  AtkType at_;
};

}  // namespace

void Bio::PerformSkill(Bio* fire, const SkillPtr& skill, AtkType at) {
  if (!skill) return;
  const Casting casting(fire, skill, at);
  // One that burns from a neighbour's death still bursts at its own.
  if (casting.Prolong(*this) && skill->Id() != SkillId::kDeathBurn) return;
  // Entered before the effect starts, so that a timer's Lift finds it.
  attr->buff.push_back(skill);
  casting.ActOn(*this);
}

// Acts on this creature with the hero as the one who casts; Burst uses it for the skills set off
// by a death.
void Bio::TryPerformSkill(int skillId) {
  if (const SkillPtr skill = Skill::Learned(skillId)) {
    PerformSkill(CurHero(), skill, AtkType::ranged);
  }
}

Brimo::Timer* Bio::TryGetTimer(std::string_view key) const {
  const std::vector<Brimo::Timer*> timers = Owner().GetAll<Brimo::Timer>();
  const auto found = std::ranges::find(timers, key, &Brimo::Timer::key);
  return found == timers.end() ? nullptr : *found;
}

// Searches from the back, so it gives the last skill in the bag whose value is above 0, which need
// not be the largest. Creatures other than the hero have none.
SkillPtr Bio::FindSkillMax(int attrID) const {
  if (bt != BioType::player || !Globals::gameScene) return nullptr;
  const std::vector<SkillPtr>& bag = Globals::gameScene->skills.curSkillBag;
  const auto last = std::find_if(bag.rbegin(), bag.rend(), [attrID](const SkillPtr& skill) {
    const float* value = skill->attr.Find(attrID);
    return value && *value > 0;
  });
  return last == bag.rend() ? nullptr : *last;
}

void Bio::ComboAtk(const Bio& target) { combo_.CountHit(target); }

// Has to run in each frame, as it counts down by frame time. At zero the shield changes state and
// the count restarts: with Param1 at 8 and Param2 at 3 it is open for 3 seconds, then closed for
// 8.
void Bio::CheckShield() {
  const SkillPtr skill = FindSkillMax(AttrId::Shield);
  if (!skill || attr->Shield.Val() <= 0) return;
  attr->shiledCD -= Time::Delta();
  if (attr->shiledCD > 0) return;
  isOpenShiled = !isOpenShiled;
  // Fractions are cut off: 2.5 seconds become 2.
  attr->shiledCD = std::trunc(isOpenShiled ? skill->config.Param2 : skill->config.Param1);
}

}  // namespace moonleaf
