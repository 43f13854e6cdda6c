/*
 * Plays clips from a cache shared by all managers, filled from the preload list and then on
 * demand. Music has one source and effects have a pool that grows as needed. A volume above 0 also
 * serves as the mark of an open channel, so opening and closing work by setting the volume to 1 or
 * 0, and the store keeps these values between runs.
 */
#include "framework/audio/AudioManager.h"

#include <map>

#include "battle/globals/Globals.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Store.h"

namespace moonleaf {
namespace {

// A key whose load failed holds null, so that it is not tried again.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> audioClips;
Ref<AudioSource> bgm;
std::vector<Ref<AudioSource>> se;

// The key "click" loads "Sounds/click.mp3" on first use and comes from the cache afterwards.
std::shared_ptr<AudioClip> ClipOf(std::string_view key) {
  if (const auto cached = audioClips.find(key); cached != audioClips.end()) return cached->second;
  return audioClips[std::string(key)] = Globals::LoadSync<AudioClip>(Format("Sounds/{0}.mp3", key));
}

// Without those that died with the manager that made them.
const std::vector<Ref<AudioSource>>& SoundChannels() {
  std::erase(se, nullptr);
  return se;
}

void Play(AudioSource& channel, std::shared_ptr<AudioClip> clip, bool loop, float volume) {
  channel.clip = std::move(clip);
  channel.loop = loop;
  channel.SetVolume(volume);
  channel.Play();
}

}  // namespace

void AudioManager::OnCreate() {
  // Emptying the cache also forgets failed loads, so a new manager tries those names again.
  audioClips.clear();
  for (const auto& clip : preloadList) {
    if (clip) audioClips[clip->Name()] = clip;
  }
  bgm = Owner().GetOrAdd<AudioSource>();
  se.clear();

  volumeBgm_ = Store::GetFloat(volBgm, 1);
  volumeSe_ = Store::GetFloat(volSe, 1);
  // Written back at once, so that both keys exist in the store after the first run, with the
  // default of 1.
  Store::SetFloat(volBgm, volumeBgm_);
  Store::SetFloat(volSe, volumeSe_);
}

void AudioManager::PlayBgm(std::string_view key, bool loop) {
  if (key.empty()) return;
  const auto clip = ClipOf(key);
  // Remembered even when the channel is closed or the clip is missing, because OpenBgmChannel
  // starts from this key.
  lastBgmKey_ = key;
  if (clip && bgm && IsOpenBgmChannel()) Play(*bgm, clip, loop, volumeBgm_);
}

void AudioManager::PlaySound(std::string_view key, bool loop) {
  if (key.empty()) return;
  // The clip is fetched before the channel is tested, so it is already cached when effects are
  // switched on later.
  const auto clip = ClipOf(key);
  if (!clip || !IsOpenSoundChannel()) return;
  if (AudioSource* channel = FreeSoundChannel()) Play(*channel, clip, loop, volumeSe_);
}

// Reuses the first idle source and adds one only when all are playing. At the default limit of 10,
// an eleventh effect at the same time gets null.
AudioSource* AudioManager::FreeSoundChannel() {
  for (const Ref<AudioSource> channel : SoundChannels()) {
    if (!channel->IsPlaying()) return channel.Get();
  }
  // SoundChannels has just dropped the dead sources, so only living ones count towards the limit.
  if (se.size() >= maxAudioSourceNum) return nullptr;
  return se.emplace_back(Owner().Add<AudioSource>()).Get();
}

void AudioManager::StopBgm() {
  if (bgm) bgm->Stop();
}

void AudioManager::StopSound(std::string_view key) {
  // Looks in the cache without loading, since a name that was not asked for has nothing to stop.
  const auto cached = audioClips.find(key);
  if (cached == audioClips.end()) return;
  for (const Ref<AudioSource> channel : SoundChannels()) {
    if (channel->clip == cached->second) channel->Stop();
  }
}

void AudioManager::StopAllSound() {
  for (const Ref<AudioSource> channel : SoundChannels()) channel->Stop();
}

void AudioManager::OpenBgmChannel(bool isSaveSetting) {
  // Must come before PlayBgm, which plays only while the volume is above 0.
  SetBgmVolume(1);
  // The copy is needed because PlayBgm assigns lastBgmKey_ from the view it is given, which would
  // otherwise point into that same string.
  if (bgm && !bgm->IsPlaying()) PlayBgm(std::string(lastBgmKey_), true);
  if (isSaveSetting) Store::SetFloat(volBgm, volumeBgm_);
}

void AudioManager::CloseBgmChannel(bool isSaveSetting) {
  SetBgmVolume(0);
  StopBgm();
  if (isSaveSetting) Store::SetFloat(volBgm, volumeBgm_);
}

void AudioManager::OpenSoundChannel(bool isSaveSetting) {
  SetVolume(1);
  if (isSaveSetting) Store::SetFloat(volSe, volumeSe_);
}

void AudioManager::CloseSoundChannel(bool isSaveSetting) {
  SetVolume(0);
  StopAllSound();
  if (isSaveSetting) Store::SetFloat(volSe, volumeSe_);
}

// Goes by the stored volume, not the current one: a channel closed without saving opens again,
// while one closed with saving has 0 in the store and stays shut.
void AudioManager::UseSettingOpenBgmChannel() {
  if (Store::GetFloat(volBgm, volumeBgm_) > 0) OpenBgmChannel(false);
}

void AudioManager::UseSettingOpenSoundChannel() {
  if (Store::GetFloat(volSe, volumeSe_) > 0) OpenSoundChannel(false);
}

void AudioManager::SetBgmVolume(float volume) {
  volumeBgm_ = volume;
  if (bgm) bgm->SetVolume(volume);
}

// Reaches effects that are already playing; later ones get the volume in Play.
void AudioManager::SetVolume(float volume) {
  volumeSe_ = volume;
  for (const Ref<AudioSource> channel : SoundChannels()) channel->SetVolume(volume);
}

}  // namespace moonleaf
