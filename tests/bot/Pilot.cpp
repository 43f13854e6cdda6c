/*
 * Turns the state of a room into the keys for one frame. Steer renews its picture of terrain and
 * threats on every look, reprices the routes on every third, and in between plays on the move at
 * hand. To choose, it plays the moves through the model from hero_ and weighs time, route cost and
 * danger. hero_ is corrected from the real hero and then stepped with the keys just chosen, so it
 * carries over what only the keys tell.
 */
#include "bot/Pilot.h"

#include "battle/creature/Player.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bot {
namespace {

constexpr int kFramesPerReview = 3 * Lookout::kFramesPerLook;
constexpr int kForesight = 42;  // frames
constexpr int kDangerStride = 3;

// Costs, in seconds.
constexpr float kHit = 6;  // at once; one further off may yet be dodged
constexpr float kBlunder = 40;
constexpr float kArrival = -100;
constexpr float kResolve = 0.06f;     // the move under way wins a near tie
constexpr float kTimeWeight = 0.75f;  // below 1, so that getting on beats standing still

}  // namespace

Keys Pilot::Steer(const Room& room) {
  const bool looks = frame_ % Lookout::kFramesPerLook == 0;
  // Comes first, since model_ and routes_ are empty before the first survey and hero_.time counts
  // from the latest rebuilding of the terrain.
  if (looks) Survey(room);
  hero_.time = static_cast<float>(Time::Now() - surveyTime_);
  model_->Observe(*room.curPlayer, hero_);
  if (looks) lookout_.Look(room);
  if (frame_++ % kFramesPerReview == 0) Rethink(room);
  if (IsMoveOver() || (looks && !isWhim_)) ChooseMove();

  const Keys keys = move_->KeysAt(moveFrame_++);
  model_->Step(hero_, keys);
  return keys;
}

// A passing change of speed, as by frost, is not worth new routes.
void Pilot::Survey(const Room& room) {
  const Fsm2d& fsm = *room.curPlayer->fsm;
  const LayerMask ground = fsm.staticEnvLayerMask | fsm.movingPlatformLayerMask;
  const Abilities old = std::exchange(abilities_, Abilities::Of(*room.curPlayer));
  const int oldCount = std::exchange(colliderCount_, Terrain::CountColliders(ground));
  // Renewed even when the routes stay, so that the moves are judged by the hero's present speed.
  // It refers to terrain_, and so sees the new pieces assigned below.
  model_.emplace(terrain_, abilities_);
  if (oldCount == colliderCount_ && old.jumps == abilities_.jumps && old.size == abilities_.size) {
    return;
  }
  terrain_ = Terrain::Of(*room.map, ground);
  surveyTime_ = Time::Now();
  routes_.emplace(terrain_, abilities_);
  // Makes Steer call Rethink in this same frame: new routes hold no prices until Aim has run.
  frame_ = 0;
}

void Pilot::Rethink(const Room& room) {
  errands_.Review(room, hero_.feet, kFramesPerReview * kFrame);
  routes_->Aim([this](const RouteMap::Spot& spot) {
    return errands_.Price(spot, model_->BodyAt(spot.feet));
  });
  if (!errands_.IsStuck()) return;
  move_ = &Move::All()[dice_.Range(0, static_cast<int>(Move::All().size()))];
  moveFrame_ = 0;
  isWhim_ = true;
}

bool Pilot::IsMoveOver() const {
  return moveFrame_ >= move_->length && hero_.support != HeroState::kAirborne;
}

void Pilot::ChooseMove() {
  const bool canJump = hero_.support != HeroState::kAirborne || hero_.jumpsUsed < abilities_.jumps;
  // A move under way is judged from its current frame and without a jump cost, while a finished
  // one leaves the field to whichever move is cheapest.
  float least = IsMoveOver() ? kMaxFloat : Judge(*move_, moveFrame_) - kResolve;
  isWhim_ = false;
  for (const Move& move : Move::All()) {
    // Ending the loop here relies on Move::All listing the moves without a jump first.
    if (move.Jumps() && !canJump) break;
    const float cost = Judge(move, 0) + (move.Jumps() ? RouteMap::kJumpCost : 0);
    if (cost >= least) continue;
    least = cost;
    move_ = &move;
    moveFrame_ = 0;
  }
}

float Pilot::Judge(const Move& move, int frame) {
  // TrailTouches and DangerOfTrail read this trail, so Play has to fill it before they are called.
  trail_.clear();
  const HeroState end = model_->Play(hero_, move, frame, &trail_);
  const std::optional<Bounds> target = errands_.Target();
  const std::optional<Bounds> shunned = errands_.Shunned();
  const float onward = target && TrailTouches(*target) ? kArrival : routes_->CostFrom(end);
  const float blunder = shunned && TrailTouches(shunned->Grown(0.3f)) ? kBlunder : 0;
  // Walking for 1 s to bring the goal from 3 s to 2 s costs 0.75 + 2 = 2.75, but standing for 0.1
  // s costs 0.075 + 3 = 3.075.
  return (end.time - hero_.time) * kTimeWeight + onward + blunder + DangerOfTrail();
}

// Beyond the end of its trail the hero is taken to stand still.
float Pilot::DangerOfTrail() const {
  float danger = 0;
  for (const Threat& threat : lookout_.Threats()) {
    for (int frame = kDangerStride; frame <= kForesight; frame += kDangerStride) {
      const float seconds = frame * kFrame;
      if (threat.isShot && seconds > threat.stopsIn) break;
      const Vec2 feet = trail_[std::min<size_t>(frame, trail_.size()) - 1];
      if (!threat.BoxIn(seconds).Overlaps(model_->BodyAt(feet))) continue;
      // A hit weighs about 6.2 at frame 3 and 0.6 at frame 42. A shot counts once, a monster at
      // each step: staying in its box for all 14 steps adds up to 47.4, more than a blunder.
      danger += kHit * (1.1f - static_cast<float>(frame) / kForesight);
      if (threat.isShot) break;
    }
  }
  return danger;
}

// With room to spare, since a graze may not count.
bool Pilot::TrailTouches(const Bounds& box) const {
  return std::ranges::any_of(
      trail_, [&](Vec2 feet) { return model_->BodyAt(feet).Grown(-0.1f).Overlaps(box); });
}

}  // namespace moonleaf::bot
