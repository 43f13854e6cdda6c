// Plays a skeleton's animations on numbered tracks; a higher track overrides what it has keys for.
// SkeletonRenderer shows one in the world and SkeletonGraphic in the interface.
//
// Playing only moves clocks: a pose is worked out when it is drawn or asked for.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace moonleaf {

class DrawList;
class SkeletonData;
class SkeletonPose;
struct Paint;
struct SkeletonAnimation;

// One playing of an animation.
struct TrackEntry {
  const SkeletonAnimation* animation = nullptr;  // none for the empty animation
  int track = 0;
  bool loop = false;
  float timeScale = 1;
  float delay = 0;  // while it is queued
  double time = 0;  // keeps counting after the end
  float mixTime = 0;
  float mixDuration = 0;

  std::string_view Name() const;  // "" for the empty animation
  float Duration() const;
  // Whether it has reached its end at least once.
  bool IsComplete() const { return time >= Duration(); }
};

// A bone that the game holds at a place in the skeleton's space, in design pixels.
struct BonePin {
  int bone;
  Vec2 position;
};

class SkeletonPlayer {
 public:
  static constexpr int kTrackCount = 4;
  static constexpr float kDefaultMix = 0.08f;  // seconds

  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
  // Also drops all tracks, mixes and moved bones.
  void SetData(std::shared_ptr<const SkeletonData> data);
  bool HasAnimation(std::string_view name) const;

  // Both throw a ValueError for an animation that the skeleton lacks. An entry that is handed out
  // is good until the next call that changes its track.
  //
  // Replaces what plays and what is queued on the track; that never completes. The new animation
  // fades in over the last one shown, and holds its last pose when it has ended.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  // Follows the last one on the track: when that completes, or with a delay above 0, that long
  // after its start.
  TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  // Fades the track out, after which it is clear.
  void SetEmptyAnimation(int track, float mixDuration);
  void SetEmptyAnimations(float mixDuration);
  void ClearTracks();
  // Null on a clear track.
  const TrackEntry* Current(int track) const;

  // Calls back once, the next time that an animation of this name completes on the track.
  void WhenComplete(int track, std::string_view name, Action callback);

  // The length of the fade between two animations. Names that the skeleton lacks are ignored.
  void SetMix(std::string_view from, std::string_view to, float seconds);

  // Bone positions are in the object's own space, in world units.
  std::optional<int> FindBone(std::string_view name) const;
  // Pins the bone there, and makes the bones that aim at it turn.
  void SetBonePosition(int bone, Vec2 position);
  // Lets go of the pinned bones. Whatever else no track has keys for is always at rest.
  void SetToSetupPose() { pins_.clear(); }

  // Played on track 0 when the component is created, unless something is playing there already.
  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;
  bool unscaledTime = false;

  // At the end of an animation, and of each of its loops.
  Signal<const TrackEntry&> onComplete;
  // With the event's name, when its time is passed.
  Signal<std::string_view> onEvent;

 protected:
  SkeletonPlayer() = default;
  ~SkeletonPlayer() = default;

  void PlayStartingAnimation();
  void AdvanceTracks();
  // The skeleton's own space is in design pixels, y up.
  void DrawPose(DrawList& list, const Affine& placement, const Paint& paint) const;

 private:
  struct Track {
    std::vector<TrackEntry> shown;  // the current entry last, after those that it fades in over
    std::vector<TrackEntry> queue;
    unsigned changes = 0;  // tells whether a listener has replaced the current entry
  };
  struct Mix {
    const SkeletonAnimation* from;
    const SkeletonAnimation* to;
    float seconds;
  };

  Track& TrackAt(int track);
  const SkeletonAnimation& Require(std::string_view name) const;
  TrackEntry& Begin(TrackEntry entry);
  float MixInto(const Track& track, const TrackEntry& entry) const;
  void Advance(Track& track, float seconds);
  void Report(const Track& track, double since);
  const SkeletonPose& Pose() const;

  std::shared_ptr<const SkeletonData> data_;
  Track tracks_[kTrackCount];
  std::vector<Mix> mixes_;
  std::vector<BonePin> pins_;
};

}  // namespace moonleaf
