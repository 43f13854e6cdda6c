/*
 * Keeps the last two looks at the shots, rolling hazards, monsters and aiming lines of a room, and
 * makes the list of threats from the older one. Look shifts the window, lets SeeShots and
 * SeeMonsters fill the newest entry, and then has Recall carry the older entry forward to the
 * present. A speed is the way between an object's places in the two looks divided by kLookTime, so
 * Look has to be called once in kFramesPerLook frames; any other rhythm would falsify the speeds.
 */
#include "bot/Lookout.h"

#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/BattleLayers.h"
#include "battle/scene/Room.h"
#include "battle/weapons/AimRay.h"
#include "battle/weapons/Bullet.h"
#include "battle/world/RollingHazard.h"
#include "bot/Move.h"
#include "engine/core/Random.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bot {
namespace {

constexpr float kLookTime = Lookout::kFramesPerLook * kFrame;
constexpr int kLooksLate = 1;  // with the two looks that tell a speed, 0.2 s or a little more
constexpr float kOverlookChance = 0.15f;
constexpr float kSpeedError = 0.2f;
constexpr float kFastest = 25;  // anything faster has been put somewhere else
constexpr float kForesight = 1.5f;
constexpr float kMonsterBerth = 0.2f;
constexpr float kBeamWidth = 0.3f;
constexpr float kBeamNotice = 3;  // only this near to the hero does an aiming line matter

}  // namespace

bool IsAbout(const Bio* monster) {
  return monster && monster->fsm && !monster->isDead && !monster->isFlashing &&
         monster->Owner().ActiveInScene();
}

// Time is capped at stopsIn, so the box stays where it met the wall: at 10 units a second with
// stopsIn 0.5, it is 5 units on after 0.5 s and after 2 s alike.
Bounds Threat::BoxIn(float seconds) const {
  const float time = std::min(seconds, stopsIn);
  const Vec2 way = velocity * time + kDown * (gravity * time * time / 2);
  return {box.min + way, box.max + way};
}

void Lookout::Look(const Room& room) {
  // On the first call this makes two empty looks, and later it changes nothing. See needs
  // looks_[1] to exist, and Recall takes the back to be one look old.
  looks_.resize(kLooksLate + 1);
  looks_.pop_back();
  looks_.emplace_front();
  SeeShots(room);
  SeeMonsters(room);
  Recall(room);
}

void Lookout::SeeShots(const Room& room) {
  const LayerMask layers =
      LayerMask::Of(BattleLayers::kBullet) | LayerMask::Of(BattleLayers::kCoin);
  ColliderIndex::Near(room.box->GetBounds(), layers, [&](const Collider& collider) {
    SceneObject& object = collider.Owner();
    const Bullet* bullet = object.Get<Bullet>();
    if (!bullet && !object.Get<RollingHazard>()) return;
    // A bullet with no fire on record is kept as a threat; one with a fire that is no monster's is
    // not.
    if (bullet && bullet->Record().fire && !bullet->Record().fire->IsMonster()) return;
    const RigidBody* body = collider.Body();
    // Kinematic bodies are not pulled down, and rolling hazards are entered as weightless.
    const float weight = bullet && body && !body->isKinematic ? body->gravityScale : 0;
    See(object, {.box = collider.GetBounds(),
                 .gravity = -Physics::kGravity.y * weight,
                 .isShot = bullet != nullptr});
  });
}

void Lookout::SeeMonsters(const Room& room) {
  for (const Ref<Monster>& monster : room.curMonsterList) {
    if (!IsAbout(monster.Get())) continue;
    See(monster->Owner(), {monster->displayCollider->GetBounds().Grown(kMonsterBerth)});
    SeeAim(*monster, room.curPlayer->GetPos());
  }
}

// A locked aiming line counts as a row of shots that stand still.
void Lookout::SeeAim(const Bio& monster, Vec2 hero) {
  if (!monster.ray || !monster.ray->Owner().ActiveInScene() || !monster.ray->isStopFollow) return;
  const std::vector<Vec2>& points = monster.ray->Owner().Require<LineRenderer>().points;
  for (size_t i = 1; i < points.size(); ++i) {
    for (Vec2 at = points[i - 1]; at != points[i]; at = MoveTowards(at, points[i], kBeamWidth)) {
      if (Distance(at, hero) > kBeamNotice) continue;
      // Marked as followed at once, since a thing that stands still needs no second look to tell
      // its speed. It carries no object, so See does not match it with anything.
      looks_.front().push_back(
          {.threat = {Bounds::Around(at, Vec2(kBeamWidth))}, .isFollowed = true});
    }
  }
}

void Lookout::See(SceneObject& object, const Threat& threat) {
  Sighting now{object, threat};
  const auto before = std::ranges::find(looks_[1], now.object, &Sighting::object);
  // A newcomer gets a speed that fails the test below, and so counts as new just like a thing that
  // has jumped 2.5 units or more within 0.1 s.
  const Vec2 velocity = before == looks_[1].end()
                            ? Vec2(kFastest)
                            : (threat.box.Center() - before->threat.box.Center()) / kLookTime;
  now.isFollowed = Length(velocity) < kFastest;
  if (now.isFollowed) {
    // Both draws are made once and handed on, or the guessed speed would flicker and an overlooked
    // shot would pop up. With a factor of 1.2, a speed of 10 is taken for 12. The boxes stay true,
    // so the errors do not add up.
    now.misjudgement = before->misjudgement;
    now.isOverlooked = before->isOverlooked;
    now.threat.velocity = velocity * now.misjudgement;
  } else {
    now.misjudgement = dice_.Range(1 - kSpeedError, 1 + kSpeedError);
    now.isOverlooked = threat.isShot && dice_.Roll(kOverlookChance);
  }
  looks_.front().push_back(now);
}

void Lookout::Recall(const Room& room) {
  constexpr float kAge = kLooksLate * kLookTime;
  threats_.clear();
  for (const Sighting& sighting : looks_.back()) {
    if (!sighting.isFollowed || sighting.isOverlooked) continue;
    Threat threat = sighting.threat;
    // The box has to move before the velocity changes, because BoxIn reckons the pull of these 0.1
    // s from the old velocity.
    threat.box = threat.BoxIn(kAge);
    threat.velocity.y -= threat.gravity * kAge;
    const float speed = Length(threat.velocity);
    if (speed > 0 && threat.gravity == 0) {
      const Sweep ahead = Sweep::Ray(threat.box.Center(), threat.velocity, speed * kForesight);
      // Cast from the box as already moved on, so stopsIn counts from now: a wall 5 units off at
      // speed 10 gives 0.5 s. Threats that fall keep no end, as their path is not a straight ray.
      if (const RaycastHit wall = Physics::CastThroughPlatforms(ahead, room.sel)) {
        threat.stopsIn = wall.distance / speed;
      }
    }
    threats_.push_back(threat);
  }
}

}  // namespace moonleaf::bot
