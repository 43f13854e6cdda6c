/*
 * Runs the characters of a room that the hero can use. Restore has to come before InitRoom, which
 * hides or disables those already used up. Use remembers the character in curUseBio and calls its
 * handler from kServices; handlers with a window pass it an answer wrapped by Reply. Most paths
 * end in KillUseBio, which marks the character and stores its id. A lucky cat that is hidden in
 * the map takes another way in: CheckLuckycat brings it out once the room is cleared.
 */
#include "battle/scene/Characters.h"

#include "battle/combat/Skill.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Hud.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Offers.h"
#include "battle/scene/Panels.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "battle/scene/Seal.h"
#include "battle/scene/StoredLists.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Convert.h"
#include "engine/physics/Collider.h"
#include "framework/log/Log.h"
#include "framework/ui/GUIBridge.h"
#include "framework/ui/I18N.h"
#include "framework/ui/UIModule.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/PropItem.h"

namespace moonleaf {
namespace {

constexpr int kFirstCatSkill = 1001;
constexpr int kLastCatSkill = 1999;
constexpr float kTenThousand = 10000;

// Modes other than Elite are treated alike here: they hide the elite characters and keep those of
// the chapter.
bool IsOutOfMode(const Bio& character) {
  const bool isElite = Globals::playMode() == Globals::GamePlayMode::Elite;
  return isElite ? character.isShowByChapterMode : character.isShowByEliteMode;
}

}  // namespace

// The first column is matched both with the character's configured name and with object names in
// the room. An empty window means there is nothing to prepare, and nothing for HoldsControl to
// check.
const Characters::Service Characters::kServices[] = {
    {"medical_ninja", &Characters::ShowHealer, ""},
    {"medical_ninja_elite", &Characters::ShowHealer, ""},
    {"seal_scroll", &Characters::ShowSeal, ""},
    {"luckycat", &Characters::TouchCat, "Cat"},
    {"altar", &Characters::OpenAltar, "Altar"},
    {"ramen_house", &Characters::OpenNoodlesShop, "NoodlesShop"},
    {"mysteryman", &Characters::OpenMystery, "Mystery"},
    {"ninja_shuriken", &Characters::ThrowShuriken, ""},
};

void Characters::Restore() {
  curUseBioList_ = StoredLists::ReadIds(RunSave::UseBio.Get());
  MysteryUsedNum = RunSave::MysteryUsedNum.Get();
}

void Characters::InitRoom(SceneObject& playerParent) {
  isRealyCatAni = false;
  const SceneObject* cat = playerParent.Find("luckycat");
  // A cat that is active in the map is used by touch instead. This has to be read before the loop
  // below, which switches characters off by mode and would make an active cat look like a waiting
  // one.
  curLuckycat_ = cat && !cat->Active() ? cat->Get<Bio>() : nullptr;
  if (curLuckycat_) curLuckycat_->displayCollider->SetEnabled(false);

  if (playerParent.Find("seal_scroll") && !scene_.run.isSingleOpen) {
    AdMob::Preload(AdMob::AD_ID::SCROLL);
  }
  for (SceneObject* child : playerParent.Children()) {
    if (const Bio* bio = child->Get<Bio>(); bio && IsOutOfMode(*bio)) child->SetActive(false);
  }
  for (const int id : curUseBioList_) RetireUsed(playerParent, id);

  SceneObject* mysteryMan = playerParent.Find("mysteryman");
  // With a limit of 3, he is hidden from the room that is set up after the third accepted offer.
  if (mysteryMan && MysteryUsedNum >= ComConfigSettings::Require(ConfigId::kMystery).Param2) {
    Log::Info("由于本次战斗神秘人使用次数达到最大，已经屏蔽神秘人");
    mysteryMan->SetActive(false);
  }
  PrepareWindows(playerParent);
}

void Characters::RetireUsed(const SceneObject& playerParent, int bioId) {
  // A stored id without a row in the table is passed over.
  const BioSetting* row = BioSettings::Get(bioId);
  if (!row) return;
  for (SceneObject* child : playerParent.Children()) {
    Bio* character = child->Name() == row->Name ? child->Get<Bio>() : nullptr;
    if (!character) continue;
    // A cat used up never comes again, also one that stays on the map: it would pay twice.
    if (character == curLuckycat_.Get()) curLuckycat_ = nullptr;
    if (character->isDeadDestroy) {
      child->SetActive(false);
      Log::Info(row->Name + " is used, hidden!");
    } else {
      // One that stays on the map is only marked, which also makes KillUseBio ignore it.
      character->isDead = true;
    }
  }
}

void Characters::ForgetUsed() {
  curUseBioList_.clear();
  RunSave::UseBio.Set("");
}

void Characters::KillUseBio() {
  // The isDead check keeps a character from being listed twice. Ids 12 and 15 are stored as
  // "12|15".
  if (!curUseBio || curUseBio->isDead) return;
  curUseBio->isDead = true;
  curUseBioList_.push_back(curUseBio->config->Id);
  RunSave::UseBio.Set(Join(curUseBioList_, "|"));
}

void Characters::PrepareWindows(const SceneObject& playerParent) {
  for (const Service& each : kServices) {
    // Find also returns inactive objects, so the window of a cat still waiting is prepared too.
    const bool isWanted = !each.window.empty() && playerParent.Find(each.character);
    if (isWanted && !UIModule::Instance().IsLoad(each.window)) {
      GUIBridge::PrepareTemplate(each.window);
    }
  }
}

// The flag covers the cat's entrance, before its window is open; after that the window itself
// counts.
bool Characters::HoldsControl() const {
  const auto isOpen = [](const Service& each) {
    return !each.window.empty() && UIModule::Instance().IsOpen(each.window);
  };
  return isRealyCatAni || std::ranges::any_of(kServices, isOpen);
}

void Characters::Use(Bio& character) {
  if (scene_.results.isFinished) return;
  character.isUse = true;
  // Set before the handler runs, because handlers and their later answers work on curUseBio. A
  // character without an entry in kServices is only marked as in use.
  curUseBio = character;
  const auto found = std::ranges::find(kServices, character.config->Name, &Service::character);
  if (found != std::ranges::end(kServices)) (this->*found->use)();
}

void Characters::ShowHealer() { scene_.offers.ShowHealthUI(); }
void Characters::ShowSeal() { scene_.seal.ShowSealUI(); }

// Wraps a window's answer so that it takes effect once at most, and not after the run has
// finished. An answer dropped in this way also skips the KillUseBio inside it.
template <class... Args>
Value Characters::Reply(std::function<void(Args...)> answer) {
  // Shared, because std::function may copy the lambda and the copies must agree on whether an
  // answer was given.
  const auto isAnswered = std::make_shared<bool>(false);
  return ToValue(std::function<void(Args...)>(WhileAlive(scene_, [=, this](Args... args) {
    if (!std::exchange(*isAnswered, true) && !scene_.results.isFinished) answer(args...);
  })));
}

void Characters::OpenAltar() {
  Log::Info("祭坛被动触碰");
  // Declared as std::function so that Reply can deduce its argument types, which it could not do
  // from a bare lambda.
  const std::function answer = [this](bool ok, std::optional<int> id) {
    Log::Info("祭坛关闭");
    if (const SkillPtr skill = ok && id ? Skill::FromId(*id) : nullptr) {
      scene_.skills.LearnSkill(skill);
      Log::Info("祭坛ok");
    }
    // Reached after a refusal too, so closing the window without a skill also uses up the altar.
    KillUseBio();
  };
  UIModule::Instance().OpenWindow("Altar", {Reply(answer)});
}

void Characters::OpenNoodlesShop() {
  Log::Info("拉面店被动触碰");
  const std::function answer = [this](bool ok) {
    // Without a book nothing is learned, but the shop is used up all the same.
    if (ok && curNoodlesBook) {
      Log::Info("拉面店ok");
      scene_.skills.LearnNoodlesBook(curNoodlesBook);
    }
    Log::Info("拉面店关闭");
    KillUseBio();
  };
  UIModule::Instance().OpenWindow("NoodlesShop", {Reply(answer)});
}

// The table holds ten-thousandths: 500 gives 0.05, which OpenMystery shows as 5%.
float Characters::MysteryBonus() {
  return static_cast<float>(ComConfigSettings::Require(ConfigId::kArena).Param2) / kTenThousand;
}

void Characters::OpenMystery() {
  Log::Info("神秘人被动触碰");
  const std::function answer = [this](bool ok) {
    if (ok) {
      const std::string bonus = I18N::Get("Arena23", ToText(MysteryBonus() * 100, "0.##"));
      // Raising the count is the whole reward: ArenaScore multiplies it by MysteryBonus when it
      // works out the final score.
      RunSave::MysteryUsedNum.Set(++MysteryUsedNum);
      Log::Info("神秘人ok");
      scene_.screen.PlayTip(I18N::Get("Arena21"), "<color=#00ff00>" + bonus + "%</color>");
    }
    Log::Info("神秘人关闭");
    KillUseBio();
  };
  UIModule::Instance().OpenWindow("Mystery", {Reply(answer)});
}

void Characters::ThrowShuriken() {
  Log::Info("忍镖被动触碰");
  if (const Ref<RangedWeapon> weapon = curUseBio->ninjaRangedWeapon) {
    // The weapon is the character's own but is initialised with the hero. There is no window to
    // wait for, so the character is used up directly below.
    weapon->Init(*scene_.room.curPlayer, RangedWeapon::kOwnKind);
    weapon->Shoot(nullptr, {});
  }
  SetActiveX(curUseBio->Filp, false);
  KillUseBio();
}

void Characters::Cure() {
  Globals::PlayClick();
  // The character is used up at once, while the healing follows half a second later.
  KillUseBio();
  const auto heal = [this] {
    Player& hero = *scene_.room.curPlayer;
    // A Param1 of 3000 is a share of 0.3, which heals 60 for a hero with a maximum of 200.
    const float share = NinjutsuSettings::Require(SkillId::kCure).Param1 / kTenThousand;
    auto cure = Calc::HurtInfo::ForcedHeal(&hero, hero, share * Calc::GetFinalHpMax(&hero));
    cure.battlefield = Format("治疗面板点击治疗 {0} 治疗恢复 {1}", hero.Owner().Name(), cure.value);
    hero.TransformHP(cure);
  };
  Globals::DelayAction(scene_, heal, 0.5f);
}

// If no cat is waiting, the room is not cleared or the scene was opened singly, useOver runs at
// once. Otherwise it waits until the answer of the cat's window has been handled.
void Characters::CheckLuckycat(Action useOver) {
  if (!curLuckycat_ || !scene_.room.isPassClear) return Invoke(useOver);
  if (scene_.run.isSingleOpen) {
    Log::Info("招财猫主动触发,但是是单独打开战斗场景不显示");
    return Invoke(useOver);
  }
  // Emptied here, so a second call finds no cat and goes straight to useOver.
  curUseBio = std::exchange(curLuckycat_, nullptr);
  curUseBio->isUse = true;
  // Keeps HoldsControl true through the jump, until the callback clears it and opens the window.
  isRealyCatAni = true;
  SceneObject& cat = curUseBio->Owner();
  auto& chooser = cat.Require<BioAnimation>();
  chooser.SetEnabled(false);
  cat.SetActive(true);
  SpineUtil::PlayAni(cat.GetBelow<SkeletonRenderer>(), "jump", [=, this, &chooser] {
    chooser.SetEnabled(true);
    isRealyCatAni = false;
    Log::Info("招财猫主动触发");
    OpenCat(useOver);
  });
}

void Characters::TouchCat() {
  Log::Info("招财猫被动触碰");
  if (scene_.run.isSingleOpen) return Log::Info("单独打开战斗场景不支持显示招财猫");
  OpenCat({});
}

void Characters::OpenCat(Action useOver) {
  const std::function answer = [=, this](int id, int count) {
    // Comes before useOver, so the cat is marked as used and its reward booked by then; only the
    // healing of Cure is still to come.
    HanderCat(id, count);
    Invoke(useOver);
  };
  UIModule::Instance().OpenWindow("Cat", {scene_.room.curGameLevelConfig->Id, Reply(answer)});
}

void Characters::HanderCat(int id, int count) {
  Log::Info("HanderCat {0} {1}", id, count);
  // Cure calls KillUseBio itself, hence the early return.
  if (id == SkillId::kCure) return Cure();
  if (id >= kFirstCatSkill && id <= kLastCatSkill) {
    GiveSkill(id);
  } else if (id == ItemId::kCoins) {
    scene_.run.AddCoins(count);
    scene_.hud.RollCoins();
    ShowReward(id, count);
  } else if (id == ItemId::kBattleExp) {
    // AddExp leaves the bar alone, so the second call is needed to move it and to start a level-up
    // that is due.
    scene_.level.AddExp(count);
    scene_.level.UpdatePlayerBar();
  } else if (id > 0 && id != ItemId::kJade && id != ItemId::kAccountExp) {
    // Jade, account experience and ids of 0 or less do not get here: they give nothing in this
    // method, but the cat is still used up.
    GiveItem(id, count);
  }
  KillUseBio();
}

void Characters::GiveSkill(int id) {
  const SkillPtr skill = Skill::FromId(id);
  if (!skill) return;
  // A skill that cannot be studied is only logged, with nothing given in its place.
  if (scene_.skills.CheckCanStudy(*skill, {}, true)) {
    scene_.skills.AddSkill(skill);
  } else {
    Log::Warning("出现了不符合学习条件的技能{0}", id);
  }
}

void Characters::ShowReward(int id, int count) const {
  if (curUseBio) scene_.loot.ShowDropAni(id, count, curUseBio->Owner().Position());
}

void Characters::GiveItem(int id, int count) {
  // Added before SavedDropList runs, so that the stored list includes it. The item is already
  // decided, so idList stays empty and selectID names it.
  scene_.loot.curDrop.push_back({.idList = {}, .num = count, .selectID = id});
  PropItem::LoadPictures(id);  // for the results, which show it in a cell
  scene_.loot.SavedDropList();
  ShowReward(id, count);
}

}  // namespace moonleaf
