// Pausing, dying and the ends of a run.
#include "battle/scene/Results.h"

#include "battle/scene/ArenaScore.h"
#include "battle/scene/PauseMenu.h"
#include "battle/scene/Revive.h"
#include "battle/scene/Tutorial.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioManager.h"
#include "interface/widgets/PropItem.h"
#include "interface/widgets/SkillCards.h"
#include "support/Panels.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;

// Reports are compared as text, so the order of the keys matters as much as the zeros.
const std::string kNoKills =
    R"({"killbosscount":0,"killmonstercount":0,"killpigcount":0,"revivecount":0})";

// Adds the checks that several endings share. The tests drive the panels by clicks and compare
// heard_, the list of reports in the order they were made, so an extra or repeated report fails a
// test as surely as a missing one.
class ResultsTest : public PanelsFixture {
 protected:
  // Expects the countdown panel first and checks that the death and the revive are already settled
  // in RunSave while it still runs. That order lets a restart during the countdown find a living
  // hero. Only then does it wait for the hero to live, with full health and the controls given
  // back.
  static void ExpectRevival() {
    Await("PauseCoolUI");
    EXPECT_EQ(RunSave::IsDead.Get(), 0);
    EXPECT_EQ(RunSave::ReviveNum.Get(), 0);
    Scene().pause.Pause();  // neither of these may take the countdown over
    Scene().pause.PauseClose();
    ASSERT_TRUE(RunUntil([] { return !Hero().isDead; }));
    RunSeconds(1.5);
    EXPECT_EQ(Hero().attr->curHp, Calc::GetFinalHpMax(&Hero()));
    EXPECT_FALSE(Scene().IsCloseControl());
  }

  // The way back to the menu is recognised by Globals::gameScene becoming empty, so nothing in the
  // scene may be used after this.
  static void ExpectMenu() {
    EXPECT_TRUE(RunUntil([] { return !Globals::gameScene; }));
  }

  // Lists the reward cells in the order they are shown. Equipment is given as "piece" and its text
  // is not read; other cells give their count as displayed, such as "X30".
  static std::vector<std::string> CellCounts() {
    std::vector<std::string> counts;
    for (const PropItem* cell : Await("ResultUI").GetAllBelow<PropItem>()) {
      counts.push_back(cell->IsEquipment() ? "piece" : cell->text->GetText());
    }
    return counts;
  }
};

TEST_F(ResultsTest, PausingShowsTheSkillsAndResumesAfterACountdown) {
  RunSave::SkillBag.Set("1001|1002");
  Begin();
  Click("PauseBtn");
  Click("PauseUI/SmallSkillItem");
  EXPECT_THAT(TextAt("tipinfo/dsc"), testing::HasSubstr("25%"));
  Click("tooltip");
  Click("PauseUI/music");
  EXPECT_FALSE(Globals::audioMgr->IsOpenBgmChannel());
  Click("PauseUI/resume");
  // The game stands still for the whole countdown: the scale is still 0 after 1.5 seconds and back
  // to 1 by 1.8. The countdown itself must therefore run on time that the scale does not stop.
  RunSeconds(1.5);
  EXPECT_EQ(Time::Scale(), 0);
  RunSeconds(0.3);
  EXPECT_EQ(Time::Scale(), 1);
}

// The worn weapon's own skill comes first in the bag, and has no card.
TEST_F(ResultsTest, EveryPauseShowsEachLearnedSkillOnce) {
  constexpr int kShuriken = 100101;
  Globals::GetWearEquipID = [](int) { return kShuriken; };
  RunSave::SkillBag.Set("1001|1002");
  Begin();
  // The two stored skills and the weapon's own make three, while the panel below shows only two
  // cards.
  ASSERT_EQ(Scene().skills.curSkillBag.size(), 3u);
  // The second round would show cards twice if those of the first pause were left in the panel.
  for (int pause = 1; pause <= 2; ++pause) {
    Click("PauseBtn");
    std::vector<int> shown;
    for (const SmallSkillItem* card : Await("PauseUI").GetAllBelow<SmallSkillItem>()) {
      shown.push_back(card->skill->Id());
    }
    EXPECT_THAT(shown, ElementsAre(1001, 1002)) << "pause " << pause;
    Click("PauseUI/resume");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }));
  }
}

TEST_F(ResultsTest, QuittingReportsNothingWon) {
  Begin();
  Scene().run.AddCoins(40);
  Click("PauseBtn");
  Click("PauseUI/Home");
  Click("ExitUI/quit");
  ExpectMenu();
  // The 40 coins collected above do not appear in the report, and the stored amount is back to 0
  // as well.
  EXPECT_THAT(heard_, ElementsAre("chapter 1 11 [] {}"));
  EXPECT_EQ(RunSave::DropCoin.Get(), 0);
}

TEST_F(ResultsTest, AnAdvertisementRevivesOnlyWhenItIsWatched) {
  Begin();
  Die();
  Await("ReviveUI");
  RunSeconds(2);
  Click("ReviveUI/free");
  RunSeconds(6);
  // Skipping must report nothing and leave the offer standing: the list checked after the second
  // advertisement holds a single revive.
  Click("StandIn/skip");
  RunSeconds(2);
  Globals::ItemSyn();  // loads the next advertisement
  RunSeconds(2);
  Click("ReviveUI/free");
  Click("StandIn/finish");
  ExpectRevival();
  EXPECT_THAT(heard_, ElementsAre("revive 1"));

  // The one revive is spent, so this death leads straight to the result, and the report counts the
  // revive that was used.
  Die();
  Await("ResultUI");
  EXPECT_THAT(heard_.back(), testing::EndsWith(R"("revivecount":1})"));
}

TEST_F(ResultsTest, APaidReviveIsRequestedOnceAndWaitedFor) {
  Begin();
  Globals::baseInfo->jade = 1000;
  Die();
  // The second purchase and the close arrive while the first request is still unanswered, and
  // neither may have an effect.
  for (const char* button : {"ReviveUI/buy", "ReviveUI/buy", "ReviveUI/close"}) Click(button);
  // Six seconds without an answer must bring neither a second request nor the end of the run; the
  // list still holds one entry.
  RunSeconds(6);
  EXPECT_THAT(heard_, ElementsAre("revive 3"));
  Globals::RevivePlayer(true, 3);
  ExpectRevival();
}

TEST_F(ResultsTest, ARestartDuringTheRevivesCountdownDoesNotAskForItAgain) {
  Begin();
  Globals::baseInfo->jade = 1000;
  Die();
  Click("ReviveUI/buy");
  Globals::RevivePlayer(true, 3);
  Await("PauseCoolUI");
  // Begins anew before the countdown has ended. The revive was stored when it was granted, so the
  // new scene has to start with a living hero and no revive left.
  Begin();
  RunSeconds(3);
  EXPECT_FALSE(Shown("ReviveUI"));
  EXPECT_FALSE(Hero().isDead);
  EXPECT_EQ(Scene().revive.reviveNum, 0);
  EXPECT_THAT(heard_, ElementsAre("revive 3"));
}

TEST_F(ResultsTest, ARestartStillOffersTheRevive) {
  Begin();
  Die();
  // The death is stored with the run, so beginning again brings the offer back instead of a living
  // hero.
  Begin();
  Await("ReviveUI/buy");
  // The panel is already open when the coin arrives; ItemSyn makes it choose its buttons again,
  // and the coin then replaces both the purchase and the advertisement.
  reviveCoins_ = 1;
  Globals::ItemSyn();
  EXPECT_FALSE(Shown("ReviveUI/buy") || Shown("ReviveUI/free"));
  Click("ReviveUI/reviveCoin");
  RunFrames(2);
  EXPECT_THAT(heard_, ElementsAre("revive 2"));
  Globals::RevivePlayer(true, 2);
  ExpectRevival();
  // A revived hero must also be able to fight on, so the room is played to its end.
  ClearRoom();
}

TEST_F(ResultsTest, ARefusedReviveRunsOutAndALateAnswerIsIgnored) {
  reviveCoins_ = 1;
  // Being in room 2 means that one room is cleared, which is the number the lost panel shows
  // below.
  RunSave::Pass.Set(2);
  Begin();
  Die();
  Click("ReviveUI/reviveCoin");
  RunFrames(2);
  Globals::RevivePlayer(false, 2);
  EXPECT_EQ(TextAt("ResultUI/Lost/num"), "Rooms cleared: 1");
  // The run has already ended with the refusal, so a grant that comes now may not start the
  // countdown or add a report.
  Globals::RevivePlayer(true, 2);
  EXPECT_FALSE(Shown("PauseCoolUI"));
  EXPECT_THAT(heard_, ElementsAre("revive 2", "chapter 1 12 [] {}",
                                  R"(chapter 3 12 [{"type":105,"count":10}] )" + kNoKills));
  Click("ResultUI/back");
  ExpectMenu();
}

TEST_F(ResultsTest, AClearedChapterReportsItsRewardsAndStoresNoMore) {
  RunSave::Pass.Set(2);
  // These are four kills in all, reported as one boss and three monsters. The two pigs are counted
  // among the same kills, not on top of them.
  RunSave::KillBio.Set("13^2|11^1|19^1");
  RunSave::DropCoin.Set(12345);
  RunSave::DropTemp.Set("10001^3|100101^2");
  Begin();
  // The experience is gained just before the end, and LevelWakeUI must still not open over the
  // result.
  GainExp(100);
  Scene().results.GameClear();
  // Health changed after the clear must not be written to the save again: the stored value is
  // expected to be 0, not 5.
  Hero().SetHP(5, nullptr, true);
  RunSeconds(5);
  EXPECT_THAT(heard_,
              ElementsAre(R"(chapter 2 12 [{"type":105,"count":30},{"type":102,"count":12345},)"
                          R"({"type":10001,"count":3},{"type":100101,"count":2}] )"
                          R"({"killbosscount":1,"killmonstercount":3,"killpigcount":2,)"
                          R"("revivecount":0})"));
  // 12345 coins are shortened to X12K. Two of the same equipment fill two cells, while three of
  // item 10001 share one cell marked X3.
  EXPECT_THAT(CellCounts(), ElementsAre("X30", "X12K", "X3", "piece", "piece"));
  EXPECT_EQ(TextAt("ResultUI/info"), "Chapter progress 99%");
  EXPECT_FALSE(Shown("LevelWakeUI"));
  EXPECT_EQ(RunSave::CurHp.Get(), 0);
  EXPECT_EQ(RunSave::CurTryWakeList.Get(), "");
}

// The card shows what the scripts are told to grant: the experience of every room.
TEST_F(ResultsTest, AClearedEliteRunShowsTheExperienceOfItsLastRoomToo) {
  // Room 1 gives 10 and room 2 gives 20, so a run cleared in room 2 has to report and show 30;
  // leaving out the last room would give 10.
  SetTable<GameLevelsSettings>(
      {"Id", "Chapter", "LevelType", "Number", "Type", "MapGroup", "HpDifficulty", "Exp"},
      {{"111", "1", "1", "1", "2", "1-2#1", "100", "10"},
       {"112", "1", "1", "2", "2", "1-2#1", "100", "20"}});
  Globals::SetGamePlayMode(Globals::GamePlayMode::Elite);
  Globals::baseInfo->elitechapterid = 1;
  RunSave::Pass.Set(2);
  Begin();
  Scene().results.GameClear();
  RunSeconds(5);
  EXPECT_THAT(heard_, ElementsAre(R"(chapter 2 112 [{"type":105,"count":30}] )" + kNoKills));
  EXPECT_THAT(CellCounts(), ElementsAre("X30"));
}

TEST_F(ResultsTest, TheArenaBanksLateScoreAndWaitsForTheAnswer) {
  Globals::SetGamePlayMode(Globals::GamePlayMode::Arena);
  RunSave::Pass.Set(1);
  RunSave::AllArenaPassScore.Set(109);
  RunSave::MysteryUsedNum.Set(2);
  RunSave::IsClearCurPass.Set(1);
  Globals::selfAreanScore = 115;
  Begin();
  Scene().arena.UpdateAreaScoreBySmall();
  // The small score is not yet enough to pass the best of 115; the boss's score then lifts the
  // total to 120.5 and sets the mark.
  EXPECT_EQ(RunSave::HighScoreAniPlayed.Get(), 0);
  Scene().arena.UpdateAreaScoreByBoss();
  EXPECT_EQ(RunSave::HighScoreAniPlayed.Get(), 1);
  EXPECT_EQ(RunSave::AllArenaPassScore.Get(), 120.5f);

  Die();
  // Wraps the callback because the order can only be checked at the moment of the report. The
  // earlier callback is kept and called, or heard_ would stay empty.
  const Globals::ArenaFightOver hear = Globals::arenaFightOver;
  Globals::arenaFightOver = [hear](int type, int room, const std::string& items,
                                   const std::string& kills, int score) {
    EXPECT_FALSE(Shown("ResultUI"));  // the report comes first
    hear(type, room, items, kills, score);
  };
  Click("ReviveUI/close");
  // The total of 120.5 with the bonus of 10% is 132.55, reported as the whole number 132.
  EXPECT_THAT(heard_, ElementsAre("arena 2 91 [] " + kNoKills + " 132"));
  EXPECT_EQ(TextAt("ResultUI/buff"), "+10%");
  // The first click comes before the answer and must not leave the scene. The text can still be
  // read after the answer, and only the second click leads to the menu.
  Click("ResultUI/back");
  EXPECT_EQ(Time::Scale(), 0);
  Globals::ArenaFightOvercb(4, 3, false);
  EXPECT_EQ(TextAt("ResultUI/info"), "5 more points to reach rank 2");
  Click("ResultUI/back");
  ExpectMenu();
}

TEST_F(ResultsTest, TheTutorialGoesByItsMarksToItsResult) {
  // Hands the tutorial a fresh mark of the given name and tells whether it was taken, which shows
  // in the mark being switched off. The mark is destroyed at once so that none is left for a later
  // step.
  const auto touch = [](const std::string& name) {
    SceneObject& mark = SceneObject::Create(name);
    Scene().tutorial.Touch(mark.Add<BoxCollider>());
    const bool isTaken = !mark.Active();
    mark.DestroyNow();
    return isTaken;
  };
  Begin(0);
  EXPECT_EQ(Time::Scale(), 0);
  Click("NoviceUI/mask");
  // The same mark is refused before the hint is shown and taken afterwards, so an end cannot count
  // too early.
  EXPECT_FALSE(touch("NoviceEnd_1_2"));
  Await("NoviceUI/hint");
  EXPECT_TRUE(touch("NoviceEnd_1_2"));
  EXPECT_TRUE(touch("NoviceEnd_1_3"));

  const std::pair<int, int> steps[] = {{2, 4}, {2, 5}, {3, 6}, {4, 7}, {4, 8}, {5, 9}};
  for (const auto& [room, step] : steps) {
    // Checked before every step, the last included, so the air jump has to come with step 9 and no
    // sooner.
    EXPECT_FALSE(Scene().tutorial.hasAirJump);
    // The room is set by hand, as the marks alone are tested here and no portal is used.
    Scene().run.pass = room;
    EXPECT_TRUE(touch(Format("NoviceStart_{0}_{1}", room, step)));
    RunSeconds(1.1);
    EXPECT_TRUE(touch(Format("NoviceEnd_{0}_{1}", room, step)));
  }
  EXPECT_TRUE(Scene().tutorial.hasAirJump);

  touch("NoviceFinish");
  Click("NoviceResultUI/back");
  ExpectMenu();
  EXPECT_THAT(heard_, ElementsAre(R"(chapter 2 1 [{"type":105,"count":5}] )" + kNoKills));
  EXPECT_NE(RunSave::LastMapName.Get(), "");  // a tutorial is never resumed; the next run resets
  EXPECT_EQ(RunSave::IsFirstOneChapter.Get(), 1);
}

}  // namespace
}  // namespace moonleaf::test
