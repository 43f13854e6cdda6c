// Sits on a creature's body skeleton. It plays animations by kind, under the names that go with the
// hero's weapon; aims; flashes at a hit; and turns the skeleton's events into sounds and dust.
// A kind that the skeleton lacks is not shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class SkeletonRenderer;

class SpineAnimation final : public Component {
 public:
  enum class AniType {
    empty,
    aim,
    attack,
    climb,
    death,
    draw,
    idle,
    jumpDown,
    jumpUp,
    move,
    moveBack,
    jumpDown2,
    jumpDownLD,
    jump_appearance3,
  };

  static constexpr int kBodyTrack = 0;
  static constexpr int kAttackTrack = 1;

  std::string GetAniName(AniType kind) const;
  static bool IsLoop(AniType kind);
  bool IsHasAnimation(AniType kind) const;

  // Does not restart what is playing, nor with `isCheckLast` the kind that it started last.
  void PlayAni(AniType kind, int track = kBodyTrack, bool isCheckLast = false);
  void SetAnimation(int track, AniType kind, bool loop);
  void AddAnimation(int track, AniType kind, bool loop, float delay);
  bool CheckLoop(AniType kind, int track) const;
  bool CheckPlaying(AniType kind, int track) const;

  void Aim(const Bio* target);
  void UpdateFlip();
  // Sets the sign of the object's x scale.
  static void Mirror(SceneObject& object, bool isMirrored);
  void PlayHurt() { flash_.inHittedChangeColor = true; }

  // Both are found by the creature's BioAnimation, so they are there even if the body starts
  // hidden.
  Ref<Bio> bio;
  Ref<SkeletonRenderer> bone;
  std::string aimBoneName;
  bool isFilyX = false;
  float changeColorTime = 0.15f;  // seconds in which the flash builds up

 private:
  struct Flash {
    bool inHittedChangeColor = false;
    float hittedColorTimer = 0;
  };

  void OnStart() override;
  void OnUpdate() override;

  void SetHeroMixes();
  void AdvanceFlash();
  void HandleEvent(std::string_view name);
  void PlayFootstep();

  std::optional<int> aimBone;
  AniType lastType = AniType::empty;
  Flash flash_;
};

}  // namespace moonleaf
