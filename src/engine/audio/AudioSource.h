// Plays one clip at a time, whatever the time scale, and stops when it is disabled.
#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class AudioSource : public Component {
 public:
  // Both take effect at the next Play.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // From 0 to 1.

  // Starts from the beginning, in place of whatever it was playing.
  void Play();
  void Stop();
  // Goes by the engine's clock and not by the sound card, so that runs repeat, with or without one.
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }

  float volume_ = 1;
  double endTime_ = 0;
  Mixer::Voice voice_ = Mixer::Voice::None;
};

}  // namespace moonleaf
