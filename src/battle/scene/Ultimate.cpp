/*
 * Holds one skill with its count of uses and plays it out through delayed callbacks. Grant or
 * ReadUltSkill fills curSealSkill, UseUltSkill spends the use and starts the hero's animation, and
 * HandleUltSkill then branches to Slash or SealAll. isUlting marks the time in which the skill
 * plays, and bullets end themselves while it is set. In the seal branch a frog takes the monster's
 * place until TurnBack swaps them again.
 */
#include "battle/scene/Ultimate.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/hud/LoopBuff.h"
#include "battle/hud/ParticleManager.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Panels.h"
#include "battle/scene/Room.h"
#include "battle/scene/StoredLists.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Text.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/log/Log.h"
#include "framework/settings/TableText.h"
#include "framework/ui/I18N.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/SkillCards.h"

namespace moonleaf {

void Ultimate::ReadUltSkill() {
  const StoredLists::Pairs stored = StoredLists::ReadPairs(RunSave::UltSkill.Get());
  // Exactly one pair is accepted, such as "3001^1"; anything else leaves the skill and the button
  // as they were.
  if (stored.size() != 1) return;
  curSealSkill = Skill::FromId(stored.front().first);
  if (!curSealSkill) return;
  curSealSkillNum_ = stored.front().second;
  ShowButton();
}

void Ultimate::Grant(SkillPtr skill) {
  curSealSkill = std::move(skill);
  SetUsesLeft(1);
}

void Ultimate::SetUsesLeft(int count) {
  curSealSkillNum_ = count;
  // Reads the held skill's id, so curSealSkill must be set before this is called.
  RunSave::UltSkill.Set(Format("{0}^{1}", curSealSkill->Id(), count));
}

void Ultimate::ShowButton() const {
  SetSkillIcon(ultSkillImage, curSealSkill->config);
  ultSkill->SetActive(curSealSkillNum_ > 0);
}

void Ultimate::UseUltSkill() {
  const Ref<Player> hero = scene_.room.curPlayer;
  if (curSealSkillNum_ <= 0 || hero->isDead || hero->isOpenDooring || scene_.IsCloseControl()) {
    return;
  }
  // Spent and saved before anything plays, so a second press during the delay stops at the count
  // check.
  SetUsesLeft(0);
  ultSkill->SetActive(false);
  const std::string& name = curSealSkill->config.Icon;
  Log::Info("use skill " + name);
  const bool isSlash = curSealSkill->Id() == SkillId::kMoonSlash;
  if (!isSlash && curSealSkill->Id() != SkillId::kFrogSeal) return;

  ultName->SetText(I18N::Get(curSealSkill->config.Name));
  SpineUtil::ShowOnce(ultShow, name + "_" + Globals::langId);
  isUlting = true;
  const auto charge = [=, this] {
    if (isSlash) Leap();
    hero->PlayUltAni([this] { HandleUltSkill(); });
  };
  Globals::DelayAction(hero, charge, isSlash ? 0.5f : 0.8f);
}

void Ultimate::Leap() const {
  Player& hero = *scene_.room.curPlayer;
  const auto setAway = [&hero](bool isAway) {
    hero.ani->SetEnabled(!isAway);
    hero.ani->isPlayJumpStartAni = isAway;
    if (hero.loopBuff) hero.loopBuff->isCanShow = !isAway;
  };
  setAway(true);
  const Ref<SkeletonRenderer> body = hero.ani->spine->bone;
  SpineUtil::ResetAni(body);
  SpineUtil::PlayAni(body, "jump_appearance4", [=] { setAway(false); });
}

void Ultimate::HandleUltSkill() {
  if (curSealSkill->Id() == SkillId::kMoonSlash) {
    Slash();
  } else {
    SealAll();
  }
}

std::vector<Ref<Monster>> Ultimate::ActiveMonsters() const {
  // A copy, since the room's own list must keep its entries and changes later, when TurnIntoFrog
  // swaps monsters.
  std::vector<Ref<Monster>> monsters = scene_.room.curMonsterList;
  std::erase_if(monsters, [](Ref<Monster> monster) {
    return !monster || monster->isDead || !monster->Owner().ActiveInScene();
  });
  return monsters;
}

void Ultimate::Slash() {
  const std::vector<Ref<Monster>> monsters = ActiveMonsters();
  const Action end = [this] { isUlting = false; };
  // With nobody to cut, no timer is started below, so the animation's end clears isUlting instead.
  SpineUtil::ShowOnce(skill_01, "eff_wudizhan", monsters.empty() ? end : Action());
  if (monsters.empty()) return;

  float delay = 0;
  for (const std::string& entry : TableText::Entries(curSealSkill->config.Param6)) {
    const std::vector<float> parts = TableText::Floats(entry, '^');
    if (parts.size() != 2) continue;
    // Keeps the time of the last valid entry, after which `end` runs, so the entries need rising
    // times. An entry "0.5^2" cuts each monster after a delay of 0.5 with factor 2.
    delay = parts[0];
    for (const Ref<Monster> monster : monsters) {
      const auto cut = [=, this, factor = parts[1]] { Cut(*monster, factor); };
      Globals::DelayAction(monster, cut, delay);
    }
  }
  Globals::DelayAction(scene_, end, delay);
}

void Ultimate::Cut(Monster& monster, float factor) const {
  // An earlier cut may have killed it since the list was made.
  if (monster.isDead) return;
  Player& hero = *scene_.room.curPlayer;
  Calc::HurtInfo hurt = Calc::GetHurt(&hero, &monster, AtkType::ranged, HurtType::bullet);
  // Rounds down: 33 with factor 1.5 is 49.5 and gives 49.
  hurt.value = FloorToInt(hurt.realVal * factor);
  hurt.isForce = true;
  hurt.battlefield = Format("{0} 发动 不死斩{1}后对 {2} 造成伤害 {3}", hero.Owner().Name(),
                            curSealSkill->Id(), monster.Owner().Name(), hurt.value);
  monster.TransformHP(hurt);
  scene_.particleMgr->PlayPE("bullet_shuriken_2_huo", monster.GetPos());
}

void Ultimate::SealAll() {
  constexpr float kSealScale = 0.15f;
  const std::vector<Ref<Monster>> monsters = ActiveMonsters();
  // No seal means no callback, so the flag is cleared here; otherwise the first seal to finish
  // clears it.
  if (monsters.empty()) isUlting = false;
  for (const Ref<Monster> monster : monsters) {
    SceneObject& seal = skill_02->Owner().Copy(skill_02->Owner().Parent());
    seal.SetPosition(Globals::cameraAdapter->WorldToScreenPoint(monster->GetPos()));
    seal.SetLocalScale(Vec2(kSealScale));
    SpineUtil::ShowOnce(seal.Require<SkeletonGraphic>(), "eff_fengying", [this, &seal] {
      isUlting = false;
      seal.Destroy();
    });
    const auto turn = [=, this] { TurnIntoFrog(*monster); };
    Globals::DelayAction(monster, turn, 0.5f);
  }
}

void Ultimate::TurnIntoFrog(Monster& monster) {
  if (monster.isDead) return;
  const Ref<Monster> frog =
      scene_.room.AddBio(BioId::kFrog, monster.Owner().Position(), monster.attr);
  // Without a frog the monster stays as it is; nothing about it has been changed yet.
  if (!frog) return;
  const NinjutsuSetting& row = curSealSkill->config;
  if (monster.bt == BioType::boss) frog->frogSize = row.Param2;
  // Its death stands for the monster's, in the count of kills too.
  frog->isSubBio = monster.isSubBio;
  frog->isMaker = monster.isMaker;

  monster.Owner().SetActive(false);
  Enlist({monster}, false);
  Enlist(monster.subChildList, false);
  scene_.loot.allDropNum -= monster.displayDropNum;
  const auto turnBack = [=, this, &monster] { TurnBack(monster, frog); };
  // The callback holds the monster by reference, hence WhileAlive. Param1 is how long the frog
  // form lasts.
  Globals::DelayAction(scene_, WhileAlive(monster, turnBack), row.Param1);
}

void Ultimate::TurnBack(Monster& monster, Ref<Monster> frog) {
  Enlist({monster}, true);
  Enlist({frog}, false);
  // A dead frog sees its own death through, with the drops and the split that go with it.
  monster.isDead = !frog || frog->isDead;
  // On this path the monster stays hidden, its children stay unlisted and the drop count is left
  // alone.
  if (monster.isDead) return;

  Enlist(frog->subChildList, false);
  Enlist(monster.subChildList, true);
  frog->Owner().SetActive(false);
  frog->Owner().Destroy(2);
  // Undoes the subtraction made in TurnIntoFrog and takes off the frog's own share: with 5 and 2
  // the total rises by 3.
  scene_.loot.allDropNum += monster.displayDropNum - frog->displayDropNum;

  // The frog was made with this attr, so it is bound to the monster again before the HP is set
  // from it.
  monster.attr->BindBio(monster);
  monster.SetHP(monster.attr->curHp, scene_.room.curPlayer.Get(), true);
  // An attack cut short by the change must not carry on when the monster reappears.
  monster.isFlashing = monster.isAtking = monster.isAiming = false;
  monster.Owner().SetActive(true);
}

void Ultimate::Enlist(const std::vector<Ref<Bio>>& monsters, bool isListed) const {
  std::vector<Ref<Monster>>& list = scene_.room.curMonsterList;
  for (const Ref<Bio> bio : monsters) {
    const Ref<Monster> monster = dynamic_cast<Monster*>(bio.Get());
    if (!monster) continue;
    // Removing first keeps a monster from being listed twice; one that is listed again moves to
    // the end.
    std::erase(list, monster);
    if (isListed) list.push_back(monster);
  }
}

}  // namespace moonleaf
