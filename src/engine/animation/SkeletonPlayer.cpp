/*
 * Moves the clocks of up to four tracks and works out a pose from them on demand. On each advance
 * a track ages its shown entries, drops those that a finished fade covers, reports events and
 * completions, and then may start the next queued entry. Drawing reads the same entries: it lays
 * the tracks from the lowest up and places the bones last. Listeners may change a track while it
 * reports, so Begin and ClearTracks raise its change count, and Advance and Report stop once that
 * count differs from the one they noted.
 */
#include "engine/animation/SkeletonPlayer.h"

#include "engine/animation/SkeletonPose.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace moonleaf {
namespace {

// A mix duration of 0 counts as finished, which also keeps it out of the division. After 0.02 of
// 0.08 seconds the share is 0.25.
float MixShare(const TrackEntry& entry) {
  return entry.mixTime >= entry.mixDuration ? 1 : entry.mixTime / entry.mixDuration;
}

// How often the entry has reached its end by that time.
int LapsAt(const TrackEntry& entry, double time) {
  // With a duration of 2, a time of 6 is three laps for a loop but one for an entry that holds its
  // end.
  const int laps = ToInt(time / entry.Duration());
  return entry.loop ? laps : std::min(laps, 1);
}

// A loop wraps its time and any other entry stays at its last pose. The empty animation lays
// nothing, so blending towards it uncovers the lower tracks.
void Lay(const TrackEntry& entry, SkeletonPose& pose) {
  if (!entry.animation) return;
  const double time = entry.loop ? std::fmod(entry.time, entry.Duration())
                                 : std::min<double>(entry.time, entry.Duration());
  pose.Apply(*entry.animation, static_cast<float>(time));
}

// Each entry is laid onto what the lower tracks show, and the results are blended in turn.
void LayTrack(const std::vector<TrackEntry>& shown, SkeletonPose& pose) {
  static SkeletonPose below, alone;
  // A lone entry that has faded in needs no blend, so the copies of the pose are saved.
  if (shown.size() == 1 && MixShare(shown[0]) == 1) return Lay(shown[0], pose);
  if (!shown.empty()) below = pose;
  for (const TrackEntry& entry : shown) {
    // Starting again from the lower tracks keeps an older entry's values out of this one: what it
    // has no keys for fades back to what lies below. With a rotation of 40 so far and an entry
    // that wants 80 at a share of 0.25, the pose gets 50.
    alone = below;
    Lay(entry, alone);
    pose.Blend(alone, MixShare(entry));
  }
}

// Looks from the newest entry back for one at full share, since that one hides all before it.
// Shares of 1, 1 and 0.5 lose just the first. The last entry is never erased, so a track that
// shows something still does afterwards.
void DropHidden(std::vector<TrackEntry>& shown) {
  for (std::size_t i = shown.size(); i-- > 1;) {
    if (MixShare(shown[i]) < 1) continue;
    shown.erase(shown.begin(), shown.begin() + i);
    return;
  }
}

}  // namespace

std::string_view TrackEntry::Name() const {
  return animation ? std::string_view(animation->name) : std::string_view();
}

// The empty animation lasts as long as its fade, so it completes when there is nothing left to
// fade out.
float TrackEntry::Duration() const { return animation ? animation->duration : mixDuration; }

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
  // Entries and mixes point into the old data and pins hold its bone indices, so none of them may
  // outlive the change.
  ClearTracks();
  SetToSetupPose();
  mixes_.clear();
  data_ = std::move(data);
}

bool SkeletonPlayer::HasAnimation(std::string_view name) const {
  return data_ && data_->FindAnimation(name);
}

const SkeletonAnimation& SkeletonPlayer::Require(std::string_view name) const {
  if (const auto* animation = data_ ? data_->FindAnimation(name) : nullptr) return *animation;
  throw ValueError("skeleton " + (data_ ? data_->Name() : "(none)") + " has no animation " +
                   std::string(name));
}

SkeletonPlayer::Track& SkeletonPlayer::TrackAt(int track) {
  if (track < 0 || track >= kTrackCount) Value(track).Reject("a track number");
  return tracks_[track];
}

TrackEntry& SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop) {
  // An unknown name throws here, before the queue is touched. TrackAt then checks the number,
  // which Begin uses as an index unchecked.
  const TrackEntry entry{.animation = &Require(name), .track = track, .loop = loop};
  TrackAt(track).queue.clear();
  return Begin(entry);
}

TrackEntry& SkeletonPlayer::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const TrackEntry entry{.animation = &Require(name), .track = track, .loop = loop, .delay = delay};
  // On a clear track there is nothing to wait for, so the entry starts at once, whatever its
  // delay.
  return TrackAt(track).shown.empty() ? Begin(entry) : TrackAt(track).queue.emplace_back(entry);
}

void SkeletonPlayer::SetEmptyAnimation(int track, float mixDuration) {
  TrackAt(track).queue.clear();
  // Begin sets a mix duration of its own, so the given one has to be written after it.
  if (Current(track)) Begin({.track = track}).mixDuration = mixDuration;
}

void SkeletonPlayer::SetEmptyAnimations(float mixDuration) {
  for (int track = 0; track < kTrackCount; ++track) SetEmptyAnimation(track, mixDuration);
}

void SkeletonPlayer::ClearTracks() {
  for (Track& track : tracks_) {
    track.shown.clear();
    track.queue.clear();
    ++track.changes;
  }
}

const TrackEntry* SkeletonPlayer::Current(int track) const {
  if (track < 0 || track >= kTrackCount || tracks_[track].shown.empty()) return nullptr;
  return &tracks_[track].shown.back();
}

// An entry that is replaced before its clock has moved was never seen, and leaves no trace.
TrackEntry& SkeletonPlayer::Begin(TrackEntry entry) {
  Track& track = tracks_[entry.track];
  if (!track.shown.empty() && track.shown.back().mixTime == 0) track.shown.pop_back();
  // Measured after the unseen entry is gone: if B and then C replace A within one frame, C gets
  // the fade from A, not from B.
  entry.mixDuration = MixInto(track, entry);
  ++track.changes;
  return track.shown.emplace_back(entry);
}

// There is nothing to fade from below the lowest track, and a restart is meant to be seen.
float SkeletonPlayer::MixInto(const Track& track, const TrackEntry& entry) const {
  if (track.shown.empty()) return entry.track == 0 ? 0 : kDefaultMix;
  const SkeletonAnimation* from = track.shown.back().animation;
  // The newest mix comes first in the list, so setting a pair again overrides the older length. A
  // mix set from an animation to itself also wins over the cut below.
  for (const Mix& mix : mixes_) {
    if (mix.from == from && mix.to == entry.animation) return mix.seconds;
  }
  return from == entry.animation ? 0 : kDefaultMix;
}

void SkeletonPlayer::WhenComplete(int track, std::string_view name, Action callback) {
  if (!callback) return;
  // The listener needs its own id, which is known only once Connect has returned, so both share it
  // through a pointer.
  const auto id = std::make_shared<int>();
  *id = onComplete.Connect([=, this, name = std::string(name)](const TrackEntry& entry) {
    if (entry.track != track || entry.Name() != name) return;
    // Disconnected before the call, so a completion that the callback itself brings about cannot
    // call it again.
    onComplete.Disconnect(*id);
    callback();
  });
}

void SkeletonPlayer::SetMix(std::string_view from, std::string_view to, float seconds) {
  if (!HasAnimation(from) || !HasAnimation(to)) return;
  mixes_.insert(mixes_.begin(), {&Require(from), &Require(to), seconds});
}

void SkeletonPlayer::PlayStartingAnimation() {
  if (!startingAnimation.empty() && !Current(0)) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonPlayer::AdvanceTracks() {
  const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
  // While time stands still nothing is reported, and a new entry still counts as unseen to Begin.
  if (seconds <= 0) return;
  for (Track& track : tracks_) {
    if (!track.shown.empty()) Advance(track, seconds);
  }
}

void SkeletonPlayer::Advance(Track& track, float seconds) {
  // Taken before the clocks move, because Report and the lap count below need both ends of the
  // step.
  const double since = track.shown.back().time;
  for (TrackEntry& entry : track.shown) {
    // A negative scale counts as 0, so time never runs backwards. The fade ignores the entry's
    // scale, so even a frozen entry fades in.
    entry.time += seconds * std::max(entry.timeScale, 0.0f);
    entry.mixTime += seconds;
  }
  DropHidden(track.shown);
  // A copy, because a listener may begin another entry and so move or erase this one.
  const TrackEntry current = track.shown.back();
  const unsigned changes = track.changes;
  if (current.animation) Report(track, since);
  if (track.changes != changes) return;

  // A loop is at its end just in the step that finishes a lap, so what is queued waits for the lap
  // to finish. Any other entry stays at its end, so something queued later follows on the next
  // advance.
  const bool atEnd =
      current.loop ? LapsAt(current, current.time) > LapsAt(current, since) : current.IsComplete();
  if (track.queue.empty()) {
    // The fade out is over, so the track becomes clear.
    if (atEnd && !current.animation) track.shown.clear();
  } else if (const TrackEntry next = track.queue[0];
             next.delay > 0 ? current.time >= next.delay : atEnd) {
    // A delay is measured on the current entry's own clock: at 0.5 the next one starts once that
    // clock reaches 0.5, even in the middle of the animation.
    track.queue.erase(track.queue.begin());
    Begin(next);
  }
}

// Raises what the current entry has passed since that time, unless a listener replaces it.
void SkeletonPlayer::Report(const Track& track, double since) {
  const TrackEntry entry = track.shown.back();
  const unsigned changes = track.changes;
  const int laps = LapsAt(entry, entry.time);
  // A loop also looks at the lap it is in now. Any other entry has just lap 0, so once its end has
  // been reported the loop below no longer runs.
  const int lastLap = entry.loop ? laps : 0;
  if (laps == LapsAt(entry, since) && entry.animation->events.empty()) return;
  // A listener may call SetData, which could otherwise free the animation whose events are being
  // walked.
  const auto keptAlive = data_;
  for (int lap = LapsAt(entry, since); lap <= lastLap; ++lap) {
    const double start = static_cast<double>(entry.Duration()) * lap;
    for (const auto& event : entry.animation->events) {
      // The step includes its start but not its end, so an event on the border is raised once. A
      // finished lap has no upper bound, so an event right at the duration still comes before
      // onComplete. For a loop of 1 second going from 0.9 to 1.2, that gives the events from 0.9
      // on, the completion, and then those before 0.2 of the next lap.
      const bool passed =
          start + event.time >= since && (lap < laps || start + event.time < entry.time);
      if (passed && track.changes == changes) onEvent(event.name);
    }
    if (lap < laps && track.changes == changes) onComplete(entry);
  }
}

std::optional<int> SkeletonPlayer::FindBone(std::string_view name) const {
  return data_ ? data_->FindBone(name) : std::nullopt;
}

void SkeletonPlayer::SetBonePosition(int bone, Vec2 position) {
  // Keeps one pin per bone; PinOf would otherwise find the older one.
  std::erase_if(pins_, [&](const BonePin& pin) { return pin.bone == bone; });
  pins_.push_back({bone, position * kPixelsPerUnit});
}

// All skeletons share one pose, so it is good until the next is asked for.
const SkeletonPose& SkeletonPlayer::Pose() const {
  static SkeletonPose pose;
  pose.Reset(*data_);
  // The order matters: a higher track overwrites what the lower ones laid, and bones can be placed
  // only when their final values are known.
  for (const Track& track : tracks_) LayTrack(track.shown, pose);
  pose.PlaceBones(pins_);
  return pose;
}

void SkeletonPlayer::DrawPose(DrawList& list, const Affine& placement, const Paint& paint) const {
  if (data_ && paint.tint.a > 0) Pose().Draw(list, placement, paint);
}

}  // namespace moonleaf
