// The hero's own sounds and effects as it moves.
#include "battle/creature/BioFixture.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/BattleScreen.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "framework/audio/AudioManager.h"

namespace moonleaf::test {
namespace {

class PlayerTest : public BioFixture {
 protected:
  // IsHeard looks for its channels on the object that owns Globals::audioMgr, so the manager has
  // to be there before the first check.
  PlayerTest() { Globals::audioMgr = scene.Owner().Add<AudioManager>(); }

  // How many of that effect are showing.
  int Effects(std::string_view name) const {
    // Looks at direct children and compares whole names, so an effect under a holder or with a
    // longer name is not counted.
    const auto shown = scene.screen.particleParent->Children();
    return static_cast<int>(std::ranges::count(shown, name, &SceneObject::Name));
  }

  // Whether a clip of that name is playing.
  static bool IsHeard(std::string_view clip) {
    // Matches part of the clip's name, so a path or an ending around it does no harm. Channels
    // that have stopped are skipped before their clip is touched.
    const auto channels = Globals::audioMgr->Owner().GetAll<AudioSource>();
    return std::ranges::any_of(channels, [clip](const AudioSource* channel) {
      return channel->IsPlaying() && channel->clip->Name().find(clip) != std::string::npos;
    });
  }
};

TEST_F(PlayerTest, ASlideDownAWallEndsInALanding) {
  hero.Owner().SetPosition({3, kStanding});
  RunFrames(1);
  hero.attr->Ninja.SetVal(1);
  // Neither key is released, so the hero keeps leaning on the wall while it slides down.
  Input::ReportKey(Key::Right, true);
  Input::ReportKey(Key::Space, true);
  ASSERT_TRUE(RunUntil([&] { return hero.fsm->IsWallSliding(); }));
  const SceneObject& shadow = *hero.Owner().Find("shadow");
  EXPECT_FALSE(shadow.Active());
  ASSERT_TRUE(RunUntil([&] { return hero.fsm->IsOnGround(); }));
  EXPECT_EQ(Effects("luodi"), 1);
  EXPECT_TRUE(IsHeard("brimo_land"));
  EXPECT_TRUE(shadow.Active());
}

TEST_F(PlayerTest, AWebbedHeroLandsOnce) {
  hero.Owner().SetPosition({0, 3});
  RunFrames(3);
  hero.TryStuck(5, 6);
  ASSERT_TRUE(RunUntil([&] { return hero.fsm->frozen(); }));
  // One more frame gives a second landing the chance to show up in the count below.
  RunFrames(1);
  EXPECT_EQ(hero.fsm->state(), Fsm2d::State::Frozen);
  EXPECT_EQ(Effects("luodi"), 1);
}

TEST_F(PlayerTest, OnlyTheFirstJumpIsHeardAndSeen) {
  RunFrames(5);
  const auto tap = [] {
    Input::ReportKey(Key::Space, true);
    RunFrames(2);
    // Without the release the second tap would be no new press.
    Input::ReportKey(Key::Space, false);
    RunFrames(2);
  };
  tap();
  EXPECT_TRUE(IsHeard("brimo_jump"));
  EXPECT_EQ(Effects("qitiao"), 1);
  ASSERT_TRUE(RunUntil([&] { return hero.fsm->isFallingAll(); }));
  tap();
  ASSERT_TRUE(hero.fsm->IsJumping());
  // This also needs the clip of the first jump to have run out by now, since IsHeard cannot tell
  // which jump started it.
  EXPECT_FALSE(IsHeard("brimo_jump"));
  EXPECT_EQ(Effects("erduantiao"), 0);
}

}  // namespace
}  // namespace moonleaf::test
