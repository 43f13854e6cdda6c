// What the battle's panels have in common.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "interface/ads/AdMob.h"

namespace moonleaf {

class SkeletonGraphic;

// The descendant at that path. Throws when the panel lacks it.
SceneObject& PartOf(const SceneObject& panel, std::string_view path);
void SetTextOf(const SceneObject& panel, std::string_view path, std::string_view text);

// Shows the child of `digits` for the seconds left, and plays the sound when that is another one.
void ShowCountdownDigit(const SceneObject& digits, float secondsLeft, std::string_view sound);

// Opens a result panel: the fan unfolds, and then the card is stamped onto it. Needs no game time.
void RevealResultCard(SceneObject& panel, Ref<SkeletonGraphic> fan, bool withParticles,
                      Action fanOpen = {});

// For callbacks that scripts and services keep: they do nothing once their owner is gone.
template <class Callback>
auto WhileAlive(Object& owner, Callback callback) {
  return [owner = Ref<Object>(owner), callback = std::move(callback)](auto... args) {
    if (owner) callback(args...);
  };
}

// Something that is paid for by watching an advertisement.
struct AdReward {
  // Shows it. Exactly one of the three callbacks follows, unless `owner` is gone by then.
  void Request(Object& owner) const;

  AdMob::AD_ID placement;
  std::string event;  // for analytics
  Action watched;
  Action skipped = {};
  Action failed = {};  // once the player has dismissed the apology
};

}  // namespace moonleaf
