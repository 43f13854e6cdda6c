/*
 * Plays generated clips through the mixer and judges them by the samples SDL's disk driver writes,
 * by the source's playing state or by the exception a bad clip throws. The SDL variables are set
 * before Mixer::Open so that it meets the driver the test wants.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/Sounds.h"
#include "support/TempFolder.h"

namespace moonleaf::test {
namespace {

class AudioTest : public testing::Test {
 protected:
  // Loops a clip into a file that stands in for the sound card, and counts the silent samples.
  int GapsInLoopOf(double seconds) {
    const Path recording = folder / "card.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    source.clip = Hum(seconds);
    source.loop = true;
    Mixer::Open();
    source.Play();
    // The wait covers the clip plus one second of 16-bit stereo, so a 6.5 s clip records 7.5 s and
    // passes its seam.
    const auto bytes = file_size(recording) + (seconds + 1) * kSampleRate * 2 * sizeof(short);
    while (file_size(recording) < bytes) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Mixer::Close();

    const Bytes raw = ReadFile(recording).value();
    std::vector<short> samples(raw.size() / sizeof(short));
    std::memcpy(samples.data(), raw.data(), raw.size());
    // Negative samples count as silent too, so the hum has to stay at 1000 or above.
    const auto isSilent = [](short sample) { return sample < 1000; };
    // Closing the card may write a silent buffer after the sound: only what lies between counts.
    const auto start = std::ranges::find_if_not(samples, isSilent);
    const auto end = std::find_if_not(samples.rbegin(), samples.rend(), isSilent).base();
    // Without more than one clip length of sound, a clip that stopped early would pass as gapless.
    EXPECT_GT(end - start, seconds * kSampleRate * 2);
    return std::count_if(start, end, isSilent);
  }

  TempFolder folder;
  AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutASoundCardClipsPlayForTheirLengthEvenWhenPaused) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Mixer::Open();
  EXPECT_EQ(CountLogged("without sound"), 1);
  // At scale 0 the clip can only end if its length is counted in unscaled time.
  Time::SetScale(0);
  source.clip = Hum(0.5);
  // Looping comes last, so the source is still playing when its owner is deactivated.
  for (const bool loop : {false, true}) {
    source.loop = loop;
    source.Play();
    RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(2);
    EXPECT_EQ(source.IsPlaying(), loop);
  }
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, MusicLoopsWithoutAGap) { EXPECT_EQ(GapsInLoopOf(6.5), 0); }
TEST_F(AudioTest, EffectsLoopWithoutAGap) { EXPECT_EQ(GapsInLoopOf(0.3), 0); }

TEST_F(AudioTest, ClipsThatAreCutShortOrForeignAreRefused) {
  const Bytes ogg = Hum(0.5)->Ogg();
  // The last two cases split the stream at its final Ogg page: all but that page, then that page
  // alone.
  for (const Bytes& bad : {Bytes(), Bytes(100, 'x'), ogg.substr(0, ogg.size() - 1),
                           ogg.substr(0, ogg.rfind("OggS")), ogg.substr(ogg.rfind("OggS"))}) {
    EXPECT_THROW(AudioClip("bad", bad), std::runtime_error) << bad.size();
  }
}

}  // namespace
}  // namespace moonleaf::test
