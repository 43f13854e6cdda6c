// Plays the battle about as well as a decent casual player. It reads the scene, but acts by keys
// and touches alone, and has dice of its own. Frames must be 1/60 s:
//
//   bot::Bot bot(seed);
//   while (...) { bot.Play(); test::RunFrames(1); }
#pragma once

#include <optional>

#include "bot/Clerk.h"
#include "bot/Pilot.h"
#include "engine/core/Random.h"

namespace moonleaf::bot {

class Bot {
 public:
  explicit Bot(std::uint64_t seed) : dice_(seed), clerk_(dice_) {}
  // Lets go of everything.
  ~Bot();

  // Before each frame. Outside a battle, and once the run has ended, it does nothing.
  void Play();

 private:
  Keys Steer(const GameScene& scene);

  Random dice_;
  Clerk clerk_;
  Ref<SceneObject> map_;  // the one that the pilot knows
  std::optional<Pilot> pilot_;
};

}  // namespace moonleaf::bot
