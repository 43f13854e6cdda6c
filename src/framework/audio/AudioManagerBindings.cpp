/*
 * Describes AudioManager by name to the engine's reflection, as a Component, while the program's
 * static objects are initialised. The chained calls register static values, fields, properties and
 * methods, and each entry hands straight over to the class. The strings are what callers look up,
 * so renaming a C++ member leaves them alone, while changing a string breaks whoever uses that
 * name.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Describe.h"
#include "framework/audio/AudioManager.h"

namespace moonleaf {
namespace {

// volBgm, volSe and lastBgmKey get a getter but no setter. Writing volumeBgm runs the same
// SetBgmVolume that is offered as a method, and volumeSe pairs with Volume and SetVolume.
const auto kAudioManager =
    Describe<AudioManager, Component>("AudioManager")
        .StaticProperty("volBgm", [] { return AudioManager::volBgm; })
        .StaticProperty("volSe", [] { return AudioManager::volSe; })
        .Field("preloadList", &AudioManager::preloadList)
        .Field("maxAudioSourceNum", &AudioManager::maxAudioSourceNum)
        .Property("volumeBgm", &AudioManager::BgmVolume, &AudioManager::SetBgmVolume)
        .Property("volumeSe", &AudioManager::Volume, &AudioManager::SetVolume)
        .Property("lastBgmKey", &AudioManager::LastBgmKey)
        .Method("PlayBgm", &AudioManager::PlayBgm)
        .Method("PlaySound", &AudioManager::PlaySound)
        .Method("StopBgm", &AudioManager::StopBgm)
        .Method("StopSound", &AudioManager::StopSound)
        .Method("StopAllSound", &AudioManager::StopAllSound)
        .Method("OpenBgmChannel", &AudioManager::OpenBgmChannel)
        .Method("CloseBgmChannel", &AudioManager::CloseBgmChannel)
        .Method("OpenSoundChannel", &AudioManager::OpenSoundChannel)
        .Method("CloseSoundChannel", &AudioManager::CloseSoundChannel)
        .Method("UseSettingOpenBgmChannel", &AudioManager::UseSettingOpenBgmChannel)
        .Method("UseSettingOpenSoundChannel", &AudioManager::UseSettingOpenSoundChannel)
        .Method("IsOpenBgmChannel", &AudioManager::IsOpenBgmChannel)
        .Method("IsOpenSoundChannel", &AudioManager::IsOpenSoundChannel)
        .Method("SetBgmVolume", &AudioManager::SetBgmVolume)
        .Method("SetVolume", &AudioManager::SetVolume);

}  // namespace
}  // namespace moonleaf
