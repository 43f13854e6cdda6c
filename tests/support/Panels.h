// A run whose panels are worked by real taps. The test stands in for the scripts' account: it hears
// the reports and the requests, and gives the answers.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/Characters.h"
#include "battle/scene/SkillBag.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/net/Network.h"
#include "framework/ui/FindEx.h"
#include "interface/ads/AdMob.h"
#include "support/Interface.h"
#include "support/Run.h"
#include "support/Tables.h"

namespace moonleaf::test {

// The constructor swaps in small tables and the account's handlers before any battle is entered. A
// test then calls Begin, stirs the game with GainExp, Die or Meet, works the panels with Click and
// TextAt, and looks in heard_ for what was sent.
class PanelsFixture : public RunFixture {
 protected:
  PanelsFixture() {
    SetTable<MapGroupSettings>({"GroupId", "Prefab", "Path"},
                               {{"1", "Map1_1", "bamboo"}, {"2", "Map1_1", "bamboo"}});
    // MapGroup "1-2#1" covers groups 1 to 2, so both have a row in the table above. Chapter -1
    // marks the arena's level.
    SetTable<GameLevelsSettings>(
        {"Id", "Chapter", "Number", "Type", "MapGroup", "HpDifficulty", "Exp", "Score"},
        {{"1", "0", "1", "2", "1-2#1", "100", "5", "0"},
         {"11", "1", "1", "2", "1-2#1", "100", "10", "0"},
         {"12", "1", "2", "2", "1-2#1", "100", "20", "0"},
         {"91", "-1", "1", "2", "1-2#1", "100", "0", "1.5^10"}});
    SetTable<ChapterSettings>({"ChapterId", "Number"},
                              {{"0", "5"}, {"1", "2"}, {"2", "2"}, {"3", "2"}});
    SetTable<BattleLevelSettings>({"Level", "Exp"}, {{"1", "100"}, {"2", "120"}, {"3", "500"}});
    RunSave::IsFirstOneChapter.Set(0);
    Globals::AttrExt.clear();
    PlayTheAccount();
  }

  // Enters, and waits until the hero has landed. It holds its fire.
  static void Begin(int chapter = 1) {
    Enter(chapter);
    // Hero() is the player of the battle that Enter has just opened, so this cannot come earlier.
    Hero().rangedWeapon.clear();
    AdMob::Preload(AdMob::AD_ID::SKILL_CHANGE);
    AdMob::Preload(AdMob::AD_ID::SKILL_HEALTH_NINJA);
    ASSERT_TRUE(RunUntil([] { return HeadlessGame::IsReady(); }));
    RunSeconds(1.2);
  }

  // Each name is any active descendant of the one before. Null if there is none.
  static SceneObject* Shown(std::string_view path) {
    // A top object's own name may lead the path: under one called "UI", "UI/panel/num" is sought
    // as "panel/num". The first top object with a match wins.
    for (SceneObject* top : World::TopObjects()) {
      const std::string_view below = WithoutPrefix(path, top->Name() + "/");
      if (SceneObject* found = FindEx::FindChild(top, below, true, false)) return found;
    }
    return nullptr;
  }

  // Throws rather than asserts, because a gtest ASSERT cannot leave a function that returns a
  // value.
  static SceneObject& Await(std::string_view path) {
    if (RunUntil([&] { return Shown(path); })) return *Shown(path);
    throw std::runtime_error(std::string(path) + " never showed");
  }

  static void Click(std::string_view path) {
    const SceneObject& target = Await(path);
    RunFrames(1);
    Tap(target);
  }

  static std::string TextAt(std::string_view path) { return Await(path).Require<Text>().GetText(); }

  static void GainExp(int amount) {
    Scene().level.AddExp(amount);
    Scene().level.UpdatePlayerBar();
  }

  static void Die() { Hero().SetHP(0, nullptr, true); }

  // The hero touches a character of that name, which has no body.
  Bio& Meet(const std::string& name) {
    SceneObject& object = SceneObject::Create(name);
    object.SetActive(false);
    BioSetting& row = rows_.emplace_back();
    // The new row is already counted, so the first Id is 901 and the second 902.
    row.Id = 900 + static_cast<int>(rows_.size());
    row.Name = name;
    auto& character = object.Add<Monster>();
    character.config = &row;
    Scene().characters.Use(character);
    return character;
  }

  // One line for each report or request, its words joined by spaces: SendReplaceads(3) adds "buy
  // 3".
  std::vector<std::string> heard_;
  // The answer to GetPropNum for every prop, read at each call, so a test may change it mid-run.
  int reviveCoins_ = 0;

 private:
  void PlayTheAccount() {
    const auto hear = [this](const auto&... words) {
      heard_.push_back(Join(std::vector{ToText(words)...}, " "));
    };
    Globals::chapterOver = [=](auto... args) { hear("chapter", args...); };
    Globals::arenaFightOver = [=](auto... args) { hear("arena", args...); };
    Globals::SendReplaceads = [=](int type) { hear("buy", type); };
    Globals::GetPropNum = [this](int) { return reviveCoins_; };
    Globals::GetWearEquipID = [](int) { return 0; };
    // A revive request stops here, so the test itself must give the answer; other messages go on
    // to the scripts.
    Network::Instance->SetOnReceivedCallback([=](int type, const Bytes& payload) {
      if (type == Network::kRequestRevive) return hear("revive", payload);
      HeadlessGame::Lua("return ReceivedMessage").Call({type, payload});
    });
  }

  // A deque, because each character from Meet points to its row, and emplace_back leaves the
  // earlier rows where they are.
  std::deque<BioSetting> rows_;
};

}  // namespace moonleaf::test
