/*
 * Plays sounds through a manager with three channels and reads the result from the AudioSource
 * components on its owner. The volumes in Store outlive a manager, which is how a player's choice
 * reaches the next one.
 */
#include "framework/audio/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Store.h"
#include "support/Frames.h"
#include "support/Sounds.h"

namespace moonleaf {
namespace {

using testing::ElementsAre;

// The list and the channel limit are set before Add, so they are in place when the object takes
// the manager over.
AudioManager& MakeManager() {
  auto manager = std::make_unique<AudioManager>();
  manager->preloadList = {test::Hum(0.5, "tune"), test::Hum(0.5, "hit")};
  manager->maxAudioSourceNum = 3;
  return static_cast<AudioManager&>(SceneObject::Create("start").Add(std::move(manager)));
}

std::vector<std::string> Playing(const AudioManager& audio) {
  std::vector<std::string> names;
  for (const AudioSource* channel : audio.Owner().GetAll<AudioSource>()) {
    if (channel->IsPlaying()) names.push_back(channel->clip->Name());
  }
  return names;
}

TEST(AudioManager, DropsAnEffectWhenAllChannelsAreBusy) {
  AudioManager& audio = MakeManager();
  // The empty key plays nothing; hit, tune and hit fill the three channels, so the last tune is
  // dropped.
  for (const char* key : {"hit", "", "tune", "hit", "tune"}) audio.PlaySound(key, false);
  EXPECT_THAT(Playing(audio), ElementsAre("hit", "tune", "hit"));
  audio.StopSound("hit");
  audio.PlaySound("tune", true);
  EXPECT_THAT(Playing(audio), ElementsAre("tune", "tune"));
  audio.CloseSoundChannel(false);
  audio.PlaySound("hit", false);
  EXPECT_THAT(Playing(audio), ElementsAre());
  EXPECT_EQ(Store::GetFloat("volSe"), 1);
}

TEST(AudioManager, RemembersMusicAndThePlayersChoice) {
  MakeManager().CloseBgmChannel(true);
  AudioManager& audio = MakeManager();
  audio.PlayBgm("tune", false);
  // Applies the volBgm of 0 that the first manager stored, so the tune stays silent but is
  // remembered for OpenBgmChannel.
  audio.UseSettingOpenBgmChannel();
  EXPECT_THAT(Playing(audio), ElementsAre());
  audio.OpenBgmChannel(false);
  test::RunSeconds(1);
  EXPECT_THAT(Playing(audio), ElementsAre("tune"));
  EXPECT_EQ(Store::GetFloat("volBgm", 1), 0);
}

}  // namespace
}  // namespace moonleaf
