// Answers the panels and windows of a battle, by touch and after a moment's thought. It takes what
// is on offer, revives when it can, and leaves the result panel alone.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace moonleaf {
class GameScene;
class Random;
class SceneObject;
}  // namespace moonleaf

namespace moonleaf::bot {

class Clerk {
 public:
  explicit Clerk(Random& dice) : dice_(dice) {}

  // Each frame.
  void Attend(const GameScene& scene);
  void LiftFinger();

 private:
  SceneObject* ChooseButton(const GameScene& scene);
  SceneObject* AnswerWindow() const;
  SceneObject* AnswerOffer(const GameScene& scene);

  Random& dice_;
  std::optional<Vec2> finger_;
  int framesToThink_ = 0;
  int pressesInRow_ = 0;  // since the hero was last free to move
};

}  // namespace moonleaf::bot
