// Skills and the ways to them: the rules, the offers and the characters that give them.
#include <set>

#include "battle/scene/Offers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/I18N.h"
#include "interface/widgets/SkillCards.h"
#include "support/LogWatch.h"
#include "support/Panels.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// These tests work through the windows as a player does, finding buttons by path, and read the
// outcome mostly from RunSave, because what is saved there is what a restart will see.
class OffersTest : public PanelsFixture {
 protected:
  static std::vector<int> Ids(const std::vector<SkillPtr>& skills) {
    std::vector<int> ids;
    for (const SkillPtr& skill : skills) ids.push_back(skill->Id());
    return ids;
  }

  // Counts the channels that are playing the click at this moment. Whether a channel plays is
  // asked first, so the clip of an idle one is not touched.
  static int ClicksPlaying() {
    int clicks = 0;
    for (const AudioSource* channel : Globals::audioMgr->Owner().GetAll<AudioSource>()) {
      clicks += channel->IsPlaying() && channel->clip->Name() == "click";
    }
    return clicks;
  }

  // The look button appears when the reels have come to rest; before that a card takes no tap.
  // Returning only after the window has closed lets a caller go straight on to the next offer.
  static void ChooseFirstCard() {
    Await("LevelWakeUI/look");
    Click("LevelWakeUI/BigSkillItem");
    ASSERT_TRUE(RunUntil([] { return !Shown("LevelWakeUI"); }));
  }
};

// Four skills, each with its own obstacle: 1001 may be studied twice, 1002 needs 1001 and rules
// out 1003, and 1004 belongs to another chapter.
TEST_F(OffersTest, LearningFollowsTheRulesOfTheTable) {
  SetTable<NinjutsuSettings>({"Id", "NumberOfStudies", "FrontId", "CoverId", "Chapter"},
                             {{"1001", "2", "0", "0", "0"},
                              {"1002", "1", "1001", "1003", "0"},
                              {"1003", "1", "0", "0", "0"},
                              {"1004", "1", "0", "0", "9"}});
  Begin();
  SkillBag& bag = Scene().skills;
  // Each call adds to the same bag, so the expectations below build on one another and their order
  // matters.
  const auto learnableAfter = [&](int id) {
    bag.curSkillBag.push_back(Skill::FromId(id));
    return Ids(bag.GetCanStudyList({}));
  };
  // Three cards are asked for, but two skills are learnable, so the list is shorter and not filled
  // up with repeats.
  EXPECT_THAT(Ids(bag.GetRandSkill(3, RandSkillType::LevelWakeUI)), ElementsAre(1001, 1003));
  EXPECT_THAT(learnableAfter(1001), ElementsAre(1001, 1002, 1003));
  // 1002 has used its one study and covers 1003, which leaves the second study of 1001.
  EXPECT_THAT(learnableAfter(1002), ElementsAre(1001));
  EXPECT_THAT(learnableAfter(1001), ElementsAre());
  EXPECT_EQ(bag.GetCheckSkillInfo(1003),
            "1003\n<color=#000000>学习上限:0 / 1</color>\n无前置限制\n"
            "<color=#000000>限制:0 章节:1</color>\n<color=#ff0000>覆盖限制:1002</color>\n"
            "<color=#ff0000>综合:不可继续</color>\n");

  // With nothing left to learn, a level-up completes by itself.
  GainExp(100);
  ASSERT_TRUE(RunUntil([] { return RunSave::CurBattleLevel.Get() == 2; }));
  EXPECT_FALSE(Scene().IsCloseControl());

  // The arena lifts the limit by chapter, so 1004 becomes learnable; the other three remain used
  // up or covered.
  Globals::playMode() = Globals::GamePlayMode::Arena;
  EXPECT_THAT(Ids(bag.GetCanStudyList({})), ElementsAre(1004));
}

// The weapon's skill comes from the weapon worn at each start of the battle, never from the store.
TEST_F(OffersTest, TheWornWeaponsSkillIsNotStoredWithTheLearnedOnes) {
  RunSave::SkillBag.Set("1001");
  // The starts follow on from each other: every round learns 1002, which the next finds in its
  // bag. The last one also changes the weapon, and the new weapon's skill replaces the old one's
  // instead of joining it.
  const struct {
    int weapon, skill;
    std::vector<int> bag;
  } kStarts[] = {{100101, 1201, {1201, 1001}},
                 {100101, 1201, {1201, 1001, 1002}},
                 {100201, 1202, {1202, 1001, 1002, 1002}}};
  for (const auto& start : kStarts) {
    Globals::GetWearEquipID = [&start](int) { return start.weapon; };
    Begin();
    EXPECT_EQ(Ids(Scene().skills.curSkillBag), start.bag) << start.weapon;
    Scene().skills.LearnSkill(Skill::FromId(1002));
    // The weapon's skill must not reach the store, or it would remain after a change of weapon.
    EXPECT_EQ(RunSave::SkillBag.Get().find(std::to_string(start.skill)), std::string::npos);
  }
  EXPECT_EQ(CountLogged("出现了不符合规则"), 0);
}

// One pool serves every card of a seal offer, whatever the rules of learning say.
TEST_F(OffersTest, TheCardsOfASealOfferComeFromOnePool) {
  // 1401 allows no studies at all, so learning would refuse it, yet it fills all three cards.
  SetTable<NinjutsuSettings>({"Id", "Type", "NumberOfStudies", "ScrollWeight"},
                             {{"1001", "0", "1", "5"}, {"1401", "4", "0", "5"}});
  Begin();
  const std::vector<SkillPtr> cards = Scene().skills.GetRandSkill(3, RandSkillType::SealUI);
  EXPECT_THAT(Ids(cards), ElementsAre(1401, 1401, 1401));
  EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 1u);  // the same object each time
}

// The awakening room of an account that has the awakening offers its cards, if it has any.
TEST_F(OffersTest, TheAwakeningOpensOnlyWithCardsToShow) {
  SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "Type", "MapGroup", "HpDifficulty"},
                               {{"10", "1", "0", "1", "1-2#1", "100"}});
  Globals::AttrExt[AttrId::Awakening] = 1;
  for (const bool hasCard : {true, false}) {
    // Chapter 0 fits any chapter, while 9 keeps the skill out of chapter 1 and leaves the offer
    // without a card.
    SetTable<NinjutsuSettings>({"Id", "Chapter", "NumberOfStudies", "StartWeightOne", "Icon",
                                "Staricon", "Name", "Description"},
                               {{"1001", hasCard ? "0" : "9", "1", "5", "power", "star1",
                                 "skill_name_1001", "skill_dsc_1001"}});
    // Without this the second round would resume the run of the first, with its stored cards.
    Globals::ClearGameSceneHistory(false);
    Begin();
    RunSeconds(3);
    EXPECT_EQ(Scene().run.pass, 0);
    EXPECT_EQ(Shown("WakeUI") != nullptr, hasCard) << hasCard;
    // With no window to close, nothing would open the controls again, so they must not be locked.
    EXPECT_EQ(Scene().IsCloseControl(), hasCard) << hasCard;
    EXPECT_EQ(RunSave::CurTryWakeList.Get(), hasCard ? "1001" : "") << hasCard;
  }
}

// The 250 points fill a bar of 100 and then one of 120, and 30 remain. Both levels are gained at
// once, but their offers come one after the other, each with its own title and its own card.
TEST_F(OffersTest, EachLevelUpHasItsOwnOffer) {
  Begin();
  GainExp(250);
  EXPECT_EQ(TextAt("LevelWakeUI/bg/Text"), "Level 2!");
  // Health of 1 makes any cure visible.
  Hero().SetHP(1, nullptr, true);
  Scene().offers.OnHealthCure();  // the healer's cure is no part of this offer
  RunSeconds(1);
  EXPECT_EQ(Hero().attr->curHp, 1);
  Click("LevelWakeUI/look");
  EXPECT_EQ(ClicksPlaying(), 2);  // the look's and the pause panel's
  Click("PauseUI/resume");
  EXPECT_EQ(Time::Scale(), 1);
  // The ids are stored in the order of the cards, so the first belongs to the card that
  // ChooseFirstCard taps.
  const std::string first = Split(RunSave::CurTryWakeList.Get(), '|').front();
  ChooseFirstCard();
  EXPECT_EQ(RunSave::SkillBag.Get(), first);

  EXPECT_EQ(TextAt("LevelWakeUI/bg/Text"), "Level 3!");
  ChooseFirstCard();
  EXPECT_THAT(Scene().skills.curSkillBag, SizeIs(2));
  EXPECT_EQ(RunSave::CurBattleExp.Get(), 30);
  EXPECT_EQ(RunSave::CurBattleLevel.Get(), 3);
  EXPECT_EQ(RunSave::CurTryWakeList.Get(), "");
}

// Each card rolls the icons of skills that the hero could learn, and takes no tap until its reel
// rests on the skill that it offers.
TEST_F(OffersTest, EachCardRollsThroughOthersAndStopsOnItsOwnSkill) {
  Begin();
  GainExp(100);
  const std::vector<BigSkillItem*> cards = Await("LevelWakeUI").GetAllBelow<BigSkillItem>();
  ASSERT_THAT(cards, SizeIs(3));
  std::vector<std::set<std::string>> titles(cards.size());
  // The condition is also the observer: each time it is asked it notes the titles then on show,
  // until the look button ends the rolling.
  ASSERT_TRUE(RunUntil([&] {
    for (size_t i = 0; i < cards.size(); ++i) {
      titles[i].insert(cards[i]->title->GetText());
      // A card that has shown one title so far has not begun to roll on, and must not take a tap
      // yet.
      EXPECT_TRUE(titles[i].size() > 1 || !cards[i]->btn->Enabled()) << i;
    }
    return Shown("LevelWakeUI/look");
  }));
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_GT(titles[i].size(), 1u) << i;
    // The reel has to stop on the skill that the card will grant, not on the last icon that
    // passed.
    EXPECT_EQ(cards[i]->title->GetText(), I18N::Get(cards[i]->skill->config.Name)) << i;
    EXPECT_TRUE(cards[i]->btn->Enabled()) << i;
  }
}

// Starts from a save at level 4 with 10 points. The bar must take its maximum of 500 from the last
// length there is; with a maximum of 0 it would count as full and bring up an offer.
TEST_F(OffersTest, AtTheTopLevelTheBarKeepsTheLastLength) {
  RunSave::CurBattleLevel.Set(4);
  RunSave::CurBattleLevelOld.Set(4);
  RunSave::CurBattleExp.Set(10);
  Begin();
  EXPECT_EQ(Scene().level.levelBar->MaxValue(), 500);
  EXPECT_FALSE(Scene().level.IsBarFull());
  EXPECT_FALSE(Shown("LevelWakeUI"));
}

TEST_F(OffersTest, ARestartShowsTheSameCardsAndNoSecondReRoll) {
  Begin();
  GainExp(100);  // exactly the bar's maximum
  Await("LevelWakeUI");
  const std::string before = RunSave::CurTryWakeList.Get();
  Click("LevelWakeUI/change");
  Click("StandIn/finish");
  // The new cards come after the second window is finished, so the test waits for the saved list
  // to change.
  ASSERT_TRUE(RunUntil([&] { return RunSave::CurTryWakeList.Get() != before; }));
  const std::string cards = RunSave::CurTryWakeList.Get();

  // A restart, with the cards still unchosen. The saved list has to bring back the re-rolled
  // cards, and the use of the re-roll has to be remembered too, or restarting would give another.
  Begin();
  Await("LevelWakeUI/look");
  EXPECT_EQ(RunSave::CurTryWakeList.Get(), cards);
  EXPECT_FALSE(Shown("LevelWakeUI/change"));
  ChooseFirstCard();
  EXPECT_EQ(RunSave::SkillBag.Get(), Split(cards, '|').front());
}

// Three starts of one run: the first draws the cards, the second must show the same ones because
// none was chosen, and the third must show none because the choice has been made.
TEST_F(OffersTest, AnAwakenedHeroIsOfferedCardsInTheFirstRoomAndARestartKeepsThem) {
  SetTable<GameLevelsSettings>(
      {"Id", "Chapter", "Number", "Type", "MapGroup", "HpDifficulty"},
      {{"10", "1", "0", "2", "1-2#1", "100"}, {"11", "1", "1", "2", "1-2#1", "100"}});
  Globals::AddAttrExt(AttrId::Awakening, 1, "test");
  Begin();
  EXPECT_EQ(Scene().run.pass, 0);
  Await("WakeUI/change");
  const std::string cards = RunSave::CurTryWakeList.Get();
  EXPECT_THAT(Split(cards, '|'), SizeIs(3));

  Begin();
  // The button for changing the cards is still there, as this run has not used it.
  Await("WakeUI/change");
  EXPECT_EQ(RunSave::CurTryWakeList.Get(), cards);
  Click("WakeUI/BigSkillItem");
  ASSERT_TRUE(RunUntil([] { return !Shown("WakeUI"); }));
  EXPECT_EQ(RunSave::SkillBag.Get(), Split(cards, '|').front());
  // Choosing empties the list, so that the next start has no offer to restore.
  EXPECT_EQ(RunSave::CurTryWakeList.Get(), "");

  Begin();
  RunSeconds(1);
  EXPECT_FALSE(Shown("WakeUI"));
}

// First a card is chosen and the cure tapped too late, which must give the card alone; then the
// button for both gives a card and the cure.
TEST_F(OffersTest, TheHealerGivesOneGiftOrBothForAnAdvertisement) {
  Begin();
  Random::Game().Rig([] { return 0.0f; });  // a card that leaves health alone
  Hero().SetHP(1, nullptr, true);
  Meet("medical_ninja");
  Click("HealthUI/BigSkillItem");
  // The window is still open, but the choice is made, so this tap has to be ignored.
  Click("HealthUI/Content/CureItem");  // while the chosen card is animating
  RunSeconds(2);
  EXPECT_EQ(Hero().attr->curHp, 1);
  EXPECT_THAT(Scene().skills.curSkillBag, SizeIs(1));

  Meet("medical_ninja_elite");
  Click("HealthUI/all");
  Click("StandIn/finish");
  RunSeconds(2);
  // The cure is 0.4 of the final maximum, rounded down before it is added: a maximum of 101 would
  // give 40, and so 41.
  EXPECT_EQ(Hero().attr->curHp, 1 + std::floor(0.4f * Calc::GetFinalHpMax(&Hero())));
  EXPECT_THAT(Scene().skills.curSkillBag, SizeIs(2));
  EXPECT_EQ(RunSave::UseBio.Get(), "901|902");
  EXPECT_FALSE(Scene().IsCloseControl());
}

TEST_F(OffersTest, TheCatsGiftsAreStored) {
  Begin();
  Meet("somebody");
  // Each id goes to its own store: coins, experience, items or skills. The 40 points stay below
  // the first bar of 100, so no level-up interferes.
  const std::pair<int, int> gifts[] = {{102, 50},  {103, 9},   {106, 40},
                                       {10001, 2}, {10001, 2}, {1001, 1}};
  for (const auto& [id, count] : gifts) Scene().characters.HanderCat(id, count);
  EXPECT_EQ(RunSave::DropCoin.Get(), 50);
  EXPECT_EQ(RunSave::CurBattleExp.Get(), 40);
  // The same item given twice is kept as two entries, not added up to 4.
  EXPECT_EQ(RunSave::DropTemp.Get(), "10001^2|10001^2");
  EXPECT_EQ(RunSave::SkillBag.Get(), "1001");
  EXPECT_EQ(RunSave::UseBio.Get(), "901");
}

}  // namespace
}  // namespace moonleaf::test
