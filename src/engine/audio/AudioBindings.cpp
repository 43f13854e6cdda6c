#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Describe.h"

namespace moonleaf {
namespace {

const auto kAudioClip =
    Describe<AudioClip, Asset>("AudioClip").Property("length", &AudioClip::Length);

const auto kAudioSource = Describe<AudioSource, Component>("AudioSource")
                              .Field("clip", &AudioSource::clip)
                              .Field("loop", &AudioSource::loop)
                              .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
                              .Property("isPlaying", &AudioSource::IsPlaying)
                              .Method("Play", &AudioSource::Play)
                              .Method("Stop", &AudioSource::Stop);

}  // namespace
}  // namespace moonleaf
