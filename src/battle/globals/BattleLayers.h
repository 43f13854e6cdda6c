// The layers of a battle. Their names, and which of them meet, are set before anything runs.
#pragma once

namespace moonleaf {

struct BattleLayers {
  static constexpr int kStaticEnvironment = 8;
  static constexpr int kBio = 9;      // meets every layer
  static constexpr int kCoin = 10;    // pick-ups and rolling snowballs: creatures and the ground
  static constexpr int kBullet = 11;  // creatures only; shots find walls by casting
  static constexpr int kMovingPlatform = 12;
};

}  // namespace moonleaf
