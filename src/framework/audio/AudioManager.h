// Plays music on one channel and effects on a few more, by the name of the clip in Sounds/. A name
// without a clip is silent. Channels and clips are shared by all managers and belong to the one
// that was created last. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {

class AudioClip;
class AudioSource;

class AudioManager : public Component {
 public:
  // The store keys of the two volumes.
  static constexpr std::string_view volBgm = "volBgm";
  static constexpr std::string_view volSe = "volSe";

  // With the channel closed, the music is only remembered.
  void PlayBgm(std::string_view key, bool loop);
  // The effect is dropped when all channels are busy.
  void PlaySound(std::string_view key, bool loop);
  void StopBgm();
  void StopSound(std::string_view key);
  void StopAllSound();

  // Opening also starts the last music again, looping, unless some is playing.
  void OpenBgmChannel(bool isSaveSetting);
  void CloseBgmChannel(bool isSaveSetting);
  void OpenSoundChannel(bool isSaveSetting);
  void CloseSoundChannel(bool isSaveSetting);
  // These open the channel unless the player has switched it off.
  void UseSettingOpenBgmChannel();
  void UseSettingOpenSoundChannel();
  bool IsOpenBgmChannel() const { return volumeBgm_ > 0; }
  bool IsOpenSoundChannel() const { return volumeSe_ > 0; }

  float BgmVolume() const { return volumeBgm_; }
  void SetBgmVolume(float volume);
  // Of the effects.
  float Volume() const { return volumeSe_; }
  void SetVolume(float volume);
  // The music played last, which opening the channel starts again.
  const std::string& LastBgmKey() const { return lastBgmKey_; }

  std::vector<std::shared_ptr<AudioClip>> preloadList;
  unsigned maxAudioSourceNum = 10;

 private:
  void OnCreate() override;

  AudioSource* FreeSoundChannel();

  float volumeBgm_ = 1;
  float volumeSe_ = 1;
  std::string lastBgmKey_;
};

}  // namespace moonleaf
