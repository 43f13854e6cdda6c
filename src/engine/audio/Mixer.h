// The sound card. Until it is opened, and when there is none, every call does nothing.
//
// One long clip at a time is streamed, so that music starts without delay; any other is decoded
// whole when it is first played, and kept.
#pragma once

#include <memory>

namespace moonleaf {

class AudioClip;

class Mixer {
 public:
  // One playing of a clip. Never used twice, so it may be stopped long after it has ended.
  enum class Voice { None };

  static void Open();
  static void Close();

  static Voice Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
  static void SetVolume(Voice voice, float volume);
  static void Stop(Voice voice);
};

}  // namespace moonleaf
