/*
 * Checks what the player sees of a battle's state: health bars, the boss bar, arrows to creatures
 * out of view, damage numbers, orbs, rolling numbers and the fading mask. Parts that the battle
 * scene makes itself are reached through the monster, the hero or the screen, and the others are
 * built by hand with New and wired up field by field. A test changes health, position or skills,
 * lets frames, steps or seconds pass, and then reads sizes, texts and positions, because the parts
 * follow the battle as time runs.
 */
#include <gmock/gmock.h>

#include "battle/combat/Ids.h"
#include "battle/globals/Globals.h"
#include "battle/hud/BioBar.h"
#include "battle/hud/BossBar.h"
#include "battle/hud/CountingNumber.h"
#include "battle/hud/LoopBuff.h"
#include "battle/hud/MaskSwotch.h"
#include "battle/hud/TipArrow.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/BattleScreen.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/LuaState.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/camera/CameraAdapter.h"
#include "support/BattleFixture.h"
#include "support/Pictures.h"

namespace moonleaf::test {
namespace {

using HudTest = BattleFixture;

// Each call makes an object of its own, which owns the part, so the reference holds as long as
// that object lives.
template <class Part>
Part& New() {
  return SceneObject::Create("part").Add<Part>();
}

TEST_F(HudTest, TheStainTrailsTheFirstOfTwoHitsAndTheNumbersGoAway) {
  Monster& monster = AddMonster({3, kStanding});
  RunSeconds(1);
  const BioBar& bar = *monster.bar;
  const float full = bar.hp->size.x;
  Hurt(monster, 20);
  RunSeconds(0.2);
  Hurt(monster, 20);
  RunSeconds(0.05);
  // Two hits of 20 out of 100 leave 0.6, which the bar shows at once. The stain is still on its
  // way at 0.7 and draws level within the next 1.4 s, by when both numbers are gone too.
  EXPECT_FLOAT_EQ(bar.hp->size.x, 0.6f * full);
  EXPECT_NEAR(bar.stain->size.x, 0.7f * full, 0.005f);
  EXPECT_EQ(scene.screen.NumParent->ChildCount(), 2);
  RunSeconds(1.4);
  EXPECT_FLOAT_EQ(bar.stain->size.x, 0.6f * full);
  EXPECT_EQ(scene.screen.NumParent->ChildCount(), 0);
}

TEST_F(HudTest, ScriptsMayShowABarsDebugLine) {
  Monster& monster = AddMonster({3, kStanding});
  RunFrames(1);
  BioBar& bar = *monster.bar;
  // The debug line has to be hung on the bar before the script calls SetDebug, which writes into
  // its text.
  bar.debug = SceneObject::Create("debug", &bar.Owner());
  bar.textdebug = bar.debug->Add<WorldText>();
  // The script finds the bar by this name.
  bar.Owner().SetName("bar");
  LuaState lua;
  lua.Run(R"(
    local bar = World.Find("bar"):GetComponent("BioBar")
    bar:SetDebug("hp 80")
    bar:SwitchDebug(false)
  )",
          "test");
  EXPECT_EQ(bar.textdebug->text, "hp 80");
  EXPECT_FALSE(bar.debug->Active());
  lua.Run(R"(World.Find("bar"):GetComponent("BioBar"):SwitchDebug(true))", "test");
  EXPECT_TRUE(bar.debug->Active());
}

TEST_F(HudTest, TheBossBarSumsAllButSummonedMonstersAndRemembersTheDead) {
  auto& bar = New<BossBar>();
  bar.hpBar = New<Slider>();
  bar.Stain = New<Slider>();
  bar.text = New<Text>();
  // One image serves as icon, bar and background, so a sprite given to one of them shows in all
  // three.
  bar.ico = bar.bar = bar.barBg = New<Image>();
  bar.eliteBarBg = SpriteOf(Picture(2, 2, kRedPixel));
  bar.normalBarBg = SpriteOf(Picture(2, 2, kBluePixel));
  Monster& boss = AddMonster({1, kStanding});
  Monster& elite = AddMonster({2, kStanding});
  elite.isElite = true;
  // A maker adds nothing: the maximum below is 200, from the other two monsters alone.
  AddMonster({3, kStanding}).isMaker = true;
  RunFrames(1);
  boss.SetHP(37.2f, nullptr, true);
  RunFrames(1);
  // 100 + 37.2 = 137.2 is rounded up, so a little health left does not read as less than it is.
  EXPECT_EQ(bar.text->GetText(), "138/200");
  elite.SetHP(0, nullptr, true);
  elite.Owner().Destroy();
  RunFrames(2);
  EXPECT_EQ(bar.text->GetText(), "38/200");  // the dead keep their share of the maximum
  EXPECT_EQ(bar.barBg->GetSprite(), bar.eliteBarBg) << "and their look";
  // A cleared room empties the bar, although the boss still has 37.2.
  scene.room.isPassClear = true;
  RunFrames(1);
  EXPECT_EQ(bar.text->GetText(), "0/200");
}

TEST_F(HudTest, BarsStayInTheirFramesAndNeverShowMoreHealthThanTheMaximum) {
  Monster& monster = AddMonster({3, kStanding});
  RunFrames(1);
  BioBar& health = *monster.bar;
  const float full = health.hp->size.x;
  // More health than the maximum is cut to a full bar, and a maximum of 0 gives an empty bar
  // instead of a division by zero.
  health.SetHp(150, 100, true);
  EXPECT_FLOAT_EQ(health.hp->size.x, full);
  health.SetHp(10, 0, true);
  EXPECT_FLOAT_EQ(health.hp->size.x, 0);
  auto& summed = New<BossBar>();
  summed.hpBar = New<Slider>();
  summed.Stain = New<Slider>();
  summed.text = New<Text>();
  summed.SetHp(112.5f, 112.5f);
  // Both sides are rounded up alike, so full health does not read 113/112.
  EXPECT_EQ(summed.text->GetText(), "113/113");
}

TEST_F(HudTest, ArrowsPointOnlyToCreaturesOutOfView) {
  Monster& monster = AddMonster({0, 4});
  // Frozen, it stays at the height the test gives it instead of falling.
  monster.fsm->SetFrozen(true);
  RunSeconds(0.6);
  const TipArrow& arrows = *scene.screen.tipArrowParent->GetBelow<TipArrow>();
  EXPECT_FALSE(arrows.up->Active());
  monster.Owner().SetPosition({-9, 4});
  RunSteps(1);
  // The same height lit no arrow while the monster was in view. Out to the left it lights both,
  // and the left arrow sits level with it.
  EXPECT_TRUE(arrows.up->Active() && arrows.left->Active());
  EXPECT_FALSE(arrows.down->Active() || arrows.right->Active());
  EXPECT_NEAR(arrows.left->Position().y, 4, 0.01f);
}

TEST_F(HudTest, ArrowsStayWholeOnScreenAndBelowTheTopBars) {
  Monster& monster = AddMonster({0, 4});
  monster.fsm->SetFrozen(true);
  monster.Owner().SetPosition({-40, 30});
  RunSeconds(0.6);
  const TipArrow& arrows = *scene.screen.tipArrowParent->GetBelow<TipArrow>();
  const Bounds& frame = arrows.Owner().Require<RectTransform>().Box();
  for (const Ref<SceneObject>& arrow : {arrows.up, arrows.left}) {
    ASSERT_TRUE(arrow->Active());
    // So far beyond the corner both arrows are held at the same point, the top left of the frame
    // moved inward by the insets. The top inset keeps them clear of the bars.
    EXPECT_EQ(arrow->LocalPosition(),
              Vec2(frame.min.x + arrows.inset.left, frame.max.y - arrows.inset.top));
  }
}

TEST_F(HudTest, NumbersStayWholeInTheView) {
  Monster& monster = AddMonster({0, 5});
  monster.fsm->SetFrozen(true);
  RunSeconds(1);
  const Bounds view = Globals::cameraAdapter->viewport->GetBounds();
  // A number centred on the corner of the view would lose its right and upper halves, so it has to
  // be moved inward.
  monster.Owner().SetPosition(view.max);
  Hurt(monster, 20);
  RunSeconds(0.6);
  ASSERT_EQ(scene.screen.NumParent->ChildCount(), 1);
  const SceneObject& number = scene.screen.NumParent->Child(0);
  // Half the scaled size from the centre gives the upper right corner of the number as it is
  // drawn.
  const Vec2 corner =
      number.Position() + number.GetBelow<WorldText>()->Size() * number.LocalScale() / 2.0f;
  EXPECT_LE(corner.x, view.max.x);
  EXPECT_LE(corner.y, view.max.y);
}

TEST_F(HudTest, OrbsSpreadEvenly) {
  const LoopBuff& orbs = *AddHero().loopBuff;
  Learn(SkillId::kFireOrb);
  Learn(SkillId::kThunderOrb);
  RunFrames(1);
  EXPECT_FALSE(orbs.ice->Active());
  // An orb that is not learnt is hidden and takes up no place in the circle, so learning ice moves
  // thunder on from 90 to 120 degrees.
  EXPECT_EQ(orbs.thunder->LocalRotation(), 90);
  Learn(SkillId::kIceOrb);
  RunFrames(1);
  EXPECT_EQ(orbs.thunder->LocalRotation(), 120);
}

TEST_F(HudTest, NumbersRollAndTheScreenFadesDuringAPause) {
  auto& text = New<Text>();
  text.SetText("100");
  auto& number = text.Owner().Add<CountingNumber>();
  auto& mask = New<MaskSwotch>();
  mask.rawImage = New<Image>();
  mask.time = 2;
  // With the game's time stopped, both parts have to run on real time.
  Time::SetScale(0);
  number.ChangeTo(120, 1, 0.5f, -1, "X", "K", 1000);
  mask.Play(true);
  RunSeconds(0.45);
  EXPECT_EQ(text.GetText(), "100");
  RunSeconds(0.58);
  // The roll waits 0.5 s and lasts 1 s. After 1.03 s it is 0.53 of the way from 100 to 120, about
  // 110, and the fade of 2 s is about half done.
  EXPECT_EQ(text.GetText(), "X110");
  EXPECT_NEAR(mask.rawImage->Alpha(), 0.5f, 0.03f);
  RunSeconds(1);
  number.ChangeTo(1120, 1, 0, -1, "", "K", 1000);
  RunSeconds(0.5);
  // Halfway from 120 to 1120 is 620. The pattern accepts 610 to 629, which leaves room for a few
  // frames either way.
  EXPECT_THAT(text.GetText(), testing::MatchesRegex("6[12].K"));
}

}  // namespace
}  // namespace moonleaf::test
