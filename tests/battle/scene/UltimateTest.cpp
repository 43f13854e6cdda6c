// The seal scroll and the ultimate skill that it holds.
#include "battle/scene/Loot.h"
#include "battle/scene/Seal.h"
#include "battle/scene/Ultimate.h"
#include "support/Panels.h"

namespace moonleaf::test {
namespace {

using testing::ElementsAre;

constexpr int kOniLord = 19;
constexpr int kSlime = 34;  // it splits at its death
constexpr int kSlimeSmall = 35;

class UltimateTest : public PanelsFixture {
 protected:
  // A room with that monster in it, besides the map's own.
  static Ref<Monster> BeginWithUltimate(int skillId, int monsterId) {
    // The ultimate goes into the save before Begin, in the form id^1, so that the run starts with
    // it and its button can be clicked without buying a seal first.
    RunSave::UltSkill.Set(Format("{0}^1", skillId));
    Begin();
    const Vec2 beside = Hero().Owner().Position() + Vec2{3, 0.5f};
    const Ref<Monster> monster = Scene().room.AddBio(monsterId, beside);
    RunFrames(2);
    return monster;
  }

  // Once the monster's own object is hidden, its attr points to the creature that stands in for
  // it, and that is the frog. The result is empty if that creature is no Monster, since the
  // dynamic_cast then gives null.
  static Ref<Monster> AwaitFrogOf(Ref<Monster> monster) {
    EXPECT_TRUE(RunUntil([=] { return !monster->Owner().Active(); }));
    RunFrames(2);
    return dynamic_cast<Monster*>(monster->attr->bio.Get());
  }
};

// Three clicks on buy make two requests: the second click falls while the first request is still
// open and is dropped, and the third follows a refusal. The close click has no effect either until
// the answer is there.
TEST_F(UltimateTest, ASealIsPaidOnceAndKept) {
  Begin();
  Globals::baseInfo->jade = 100;
  Meet("seal_scroll");
  Click("SealUI/buy");
  Click("SealUI/buy");
  Globals::Replaceads(0);  // refused, so it may be paid again
  Click("SealUI/buy");
  Click("SealUI/close");  // the purchase is on its way
  EXPECT_THAT(heard_, ElementsAre("buy 4", "buy 4"));
  EXPECT_TRUE(Shown("SealUI"));
  Globals::Replaceads(4);

  Begin();  // before "learn"
  // The callback is a global, so it could outlive the scene that set it; a new start has to find
  // it empty.
  EXPECT_FALSE(Globals::ReplaceadsCallback);
  ASSERT_TRUE(Shown("ultimate/button"));
  const SkillPtr held = Scene().ultimate.curSealSkill;
  Meet("seal_scroll");
  Click("SealUI/close");
  EXPECT_EQ(Scene().ultimate.curSealSkill, held);
  EXPECT_EQ(RunSave::UltSkill.Get(), Format("{0}^1", held->Id()));
}

TEST_F(UltimateTest, AnUnveiledSealShowsItsButtonHoweverThePanelCloses) {
  Begin();
  Globals::baseInfo->jade = 100;
  Meet("seal_scroll");
  Click("SealUI/buy");
  Globals::Replaceads(4);
  // This closes the panel from Lua instead of by a click on its close button, and the ultimate's
  // button has to appear on this way too.
  HeadlessGame::Lua("Globals.gameScene:CloseSealUI()");
  EXPECT_FALSE(Shown("SealUI"));
  EXPECT_TRUE(Shown("ultimate/button"));
}

TEST_F(UltimateTest, TheSealAndTheReviveEachHearOfTheAccountWhileTheyAreOpen) {
  Begin();
  Globals::baseInfo->jade = 100;
  Meet("seal_scroll");
  Die();
  Await("ReviveUI");
  reviveCoins_ = 1;
  // Both panels are open now, so this one notice has to reach the revive panel, which needs the
  // coin, without cutting off the seal behind it.
  Globals::ItemSyn();
  Click("ReviveUI/reviveCoin");
  Globals::RevivePlayer(true, 2);
  EXPECT_FALSE(Shown("ReviveUI"));
  // With 5 jade the price of 20 is out of reach and turns red. It does so only if the seal still
  // listens after the revive panel has closed.
  Globals::baseInfo->jade = 5;
  Globals::ItemSyn();
  EXPECT_EQ(Scene().seal.price->GetText(), "<color=#ff0000>20</color>");
}

TEST_F(UltimateTest, WithoutUltimatesInTheTableTheScrollOffersNothing) {
  // The only row left has type 0, so there is no ultimate to draw. Meeting the scroll must then
  // neither open the panel nor leave the controls closed.
  SetTable<NinjutsuSettings>({"Id", "Type"}, {{"1001", "0"}});
  Begin();
  Meet("seal_scroll");
  RunFrames(2);
  EXPECT_FALSE(Shown("SealUI"));
  EXPECT_FALSE(Scene().IsCloseControl());
}

TEST_F(UltimateTest, TheSlashesHitAndFreeTheControls) {
  const Ref<Monster> boss = BeginWithUltimate(SkillId::kMoonSlash, kOniLord);
  const float before = boss->attr->curHp;
  Click("ultimate/button");
  EXPECT_TRUE(Scene().IsCloseControl());
  ASSERT_TRUE(RunUntil([] { return !Scene().IsCloseControl(); }));
  EXPECT_LT(boss->attr->curHp, before);

  // The save held the ultimate when the run began, so a plain Begin would show the button again if
  // using it had not cleared the save.
  Begin();
  EXPECT_FALSE(Shown("ultimate/button"));
}

TEST_F(UltimateTest, AFrogTurnsBackWithTheHealthThatIsLeft) {
  const Ref<Monster> slime = BeginWithUltimate(SkillId::kFrogSeal, kSlime);
  Click("ultimate/button");
  const Ref<Monster> frog = AwaitFrogOf(slime);
  ASSERT_TRUE(frog->isFrog);
  // The blow lands on the frog, yet the slime must come back with these 3 points and not with its
  // former health.
  frog->SetHP(3, &Hero(), true);
  ASSERT_TRUE(RunUntil([=] { return slime->Owner().Active(); }));
  EXPECT_EQ(slime->attr->curHp, 3);
  EXPECT_FALSE(frog->Owner().Active());
  EXPECT_FALSE(Scene().IsCloseControl());
  ClearRoom();
}

// The slime and its frog are two objects but one creature. If the frog's death and the slime's
// each counted, killBio would hold 2 for the slime instead of 1.
TEST_F(UltimateTest, AFrogThatDiesAtTheLastMomentIsOneKillAndStillSplits) {
  const Ref<Monster> slime = BeginWithUltimate(SkillId::kFrogSeal, kSlime);
  Click("ultimate/button");
  const Ref<Monster> frog = AwaitFrogOf(slime);
  RunSeconds(5.8);
  frog->SetHP(0, &Hero(), true);
  ClearRoom();
  EXPECT_TRUE(slime->isDead);
  EXPECT_EQ(Scene().run.killBio.At(kSlime), 1);
  RunSeconds(6);
  EXPECT_EQ(Scene().loot.allDropBombNum, Scene().loot.allDropNum);
}

// The pieces of a split count as no kill, and neither do their frogs.
TEST_F(UltimateTest, TheFrogOfAPieceIsNoKillEither) {
  const Ref<Monster> slime = BeginWithUltimate(SkillId::kFrogSeal, kSlime);
  slime->SetHP(0, &Hero(), true);
  const Ref<Bio> piece = slime->subChildList.front();
  // A piece is in the list before its object is active, so the ultimate has to wait until the
  // piece is out or it would not turn it.
  ASSERT_TRUE(RunUntil([=] { return piece->Owner().Active(); }));
  Click("ultimate/button");
  const Ref<Monster> frog = AwaitFrogOf(dynamic_cast<Monster*>(piece.Get()));
  ASSERT_TRUE(frog && frog->isFrog);
  frog->SetHP(0, &Hero(), true);
  // The second leaves time for a late count to show up. The one kill expected below is that of the
  // slime itself, made before the ultimate.
  RunSeconds(1);
  EXPECT_EQ(Scene().run.killBio.At(kSlime), 1);
  EXPECT_FALSE(Scene().run.killBio.Contains(kSlimeSmall));
}

// The click after the hero's death must start nothing and use nothing up, so the save still reads
// as it was set.
TEST_F(UltimateTest, ADeadHeroKeepsTheUltimateAndANewRoomEndsOneCutShort) {
  BeginWithUltimate(SkillId::kMoonSlash, kSlime);
  Die();
  Click("ultimate/button");
  EXPECT_FALSE(Scene().ultimate.isUlting);
  EXPECT_EQ(RunSave::UltSkill.Get(), "9001^1");

  // The flag is set by hand to stand for an ultimate that never came to its end. Init has to clear
  // it, or it would carry over into the next room.
  Scene().ultimate.isUlting = true;
  Scene().room.Init();
  EXPECT_FALSE(Scene().ultimate.isUlting);
}

}  // namespace
}  // namespace moonleaf::test
