/*
 * Plays clips through SDL_mixer, over its single music stream or on one of a fixed set of
 * channels. The static calls forward to one SoundCard, which exists only between a successful Open
 * and Close. Every playing gets a new number, which is noted beside the stream or channel that
 * carries it. Later calls look the voice up there, so a voice whose place has been taken over
 * reaches nothing.
 */
#include "engine/audio/Mixer.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Math.h"
#include "engine/render/Sdl.h"

namespace moonleaf {
namespace {

using Voice = Mixer::Voice;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr float kStreamedFromSeconds = 6;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

int Level(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

SDL_RWops* StreamOf(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Ogg().data(), static_cast<int>(clip.Ogg().size()));
}

void LogUnplayable(const AudioClip& clip) {
  EngineLog::Error(fmt::format("Cannot play the sound {}: {}", clip.Name(), Mix_GetError()));
}

class SoundCard {
 public:
  SoundCard() { Mix_AllocateChannels(kChannels); }
  ~SoundCard() {
    // Music and chunks have to be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
  }

  Voice Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    const Voice voice{++voicesStarted_};
    // A 90-second clip streams, but a second one started meanwhile goes to PlayWhole, since
    // SDL_mixer has just one music stream.
    if (clip->Length() >= kStreamedFromSeconds && !Mix_PlayingMusic()) {
      Stream(voice, clip, loop, volume);
    } else {
      PlayWhole(voice, clip, loop, volume);
    }
    return voice;
  }

  void SetVolume(Voice voice, float volume) {
    if (voice == musicVoice_) Mix_VolumeMusic(Level(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
  }

  void Stop(Voice voice) {
    if (voice == musicVoice_) Mix_HaltMusic();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

 private:
  void Stream(Voice voice, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    // This frees the old music before musicClip_ lets go of the clip whose bytes that music was
    // reading.
    music_.reset(Mix_LoadMUSType_RW(StreamOf(*clip), MUS_OGG, 1));
    musicClip_ = clip;
    if (!music_) return LogUnplayable(*clip);
    musicVoice_ = voice;
    Mix_VolumeMusic(Level(volume));
    Mix_PlayMusic(music_.get(), loop ? kForever : 0);
  }

  void PlayWhole(Voice voice, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    // A clip that fails to decode keeps its null entry, so it is logged once and not tried again.
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    auto& chunk = entry->second;
    if (isNew) chunk.reset(Mix_LoadWAV_RW(StreamOf(*clip), 1));
    if (isNew && !chunk) LogUnplayable(*clip);
    // With all 32 channels busy this is -1, and the new sound is dropped rather than cutting off
    // another.
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (!chunk || channel < 0) return;
    channelVoices_[channel] = voice;
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0);
  }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channelVoices_, voice);
    if (found == channelVoices_.end()) return std::nullopt;
    return found - channelVoices_.begin();
  }

  int voicesStarted_ = 0;
  // Channels not yet used hold None, so a lookup of None would match one of them. Mixer::SetVolume
  // and Mixer::Stop therefore turn None away before they get here.
  std::array<Voice, kChannels> channelVoices_{};
  // The keys share ownership, so a clip that was decoded once stays in memory until the card
  // closes.
  std::map<std::shared_ptr<AudioClip>, SdlOwned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  Voice musicVoice_ = Voice::None;
  std::shared_ptr<AudioClip> musicClip_;  // The stream reads its bytes.
  SdlOwned<Mix_Music, Mix_FreeMusic> music_;
};

std::optional<SoundCard> card;

}  // namespace

void Mixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0) {
    card.emplace();
  } else {
    EngineLog::Info(fmt::format("Playing without sound: {}", Mix_GetError()));
  }
}

void Mixer::Close() { card.reset(); }

Voice Mixer::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  return card ? card->Play(clip, loop, volume) : Voice::None;
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (card && voice != Voice::None) card->SetVolume(voice, volume);
}

void Mixer::Stop(Voice voice) {
  if (card && voice != Voice::None) card->Stop(voice);
}

}  // namespace moonleaf
