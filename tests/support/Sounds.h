// A real clip for tests, made with sox.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

namespace moonleaf::test {

inline constexpr int kSampleRate = 44100;

// Its wave stays well above zero, so any gap shows.
inline std::shared_ptr<AudioClip> Hum(double seconds, std::string name = "hum") {
  const TempFolder folder;
  const Path file = folder / "hum.ogg";
  const auto command = fmt::format("sox -R -r {} -c 1 -n '{}' synth {} sine 100 75 gain -6",
                                   kSampleRate, file.string(), seconds);
  EXPECT_EQ(std::system(command.c_str()), 0);
  return std::make_shared<AudioClip>(std::move(name), ReadFile(file).value());
}

}  // namespace moonleaf::test
