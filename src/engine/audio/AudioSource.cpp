/*
 * Keeps one mixer voice per source and works out from the clip's length, without asking the mixer,
 * when that voice ends.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace moonleaf {

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Mixer::SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsRunning()) return;
  voice_ = Mixer::Play(clip, loop, volume_);
  // A loop has no end, so IsPlaying holds until Stop sets this back to 0.
  endTime_ = loop ? kMaxFloat : Time::RealNow() + clip->Length();
}

void AudioSource::Stop() {
  Mixer::Stop(voice_);
  voice_ = Mixer::Voice::None;
  endTime_ = 0;
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < endTime_; }

}  // namespace moonleaf
