/*
 * Moves a flying monster by setting the movement intents of its Fsm2d or, in the teleporting
 * modes, by placing it elsewhere outright. AirMove picks the way by MoveMode: to a marker, along a
 * route, by teleports along a route, or by one teleport onto the hero. Follow fills the route from
 * a callback, so the methods that use path must cope with an empty one. For a roaming creature
 * CheckWall comes before all this and holds it off while a bounce lasts.
 */
#include "battle/ai/AirAI.h"
#include "battle/creature/Bio.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

constexpr std::string_view kVanishEffect = "monster_ghost_1a";
constexpr std::string_view kAmbushEffect = "scenes_portal_siyan";
constexpr float kAmbushGraceSeconds = 0.2f;  // it shows before it can touch
constexpr float kBounceSeconds = 1;
constexpr float kShortestHop = 4;
constexpr float kNearestToHero = 3;

}  // namespace

void AirAI::Steer(Vec2 intent) const {
  Fsm().normalizedXMovement = intent.x;
  Fsm().normalizedYMovement = intent.y;
}

void AirAI::SteerTowards(Vec2 place, float rate) const { Steer(Normalized(place - Pos()) * rate); }

void AirAI::KeepMarkerHeight() const {
  if (atkPoint) Fsm().normalizedYMovement = 0;
}

float AirAI::RandomIntent() { return Random::Game().Range(-speedRate, speedRate); }

void AirAI::Follow() {
  // One search runs at a time; calls made while one is under way are dropped.
  if (!bio->seeker || !bio->seeker->IsDone()) return;
  bio->seeker->StartPath(Pos(), Hero().GetPos(), [this](const Route& route) {
    // A failed search leaves the old route in use.
    if (route.error) return;
    path = route.wayPoints;
    curWayPoint = 0;
  });
}

void AirAI::CheckWall() {
  if (bio->isAtking) return;
  if (const std::optional<Vec2> away = Rebound()) {
    Steer(*away);
    unlockCollider2D = kBounceSeconds;
  }
  // Without a bounce this goes from 0 to just below it and is reset at once, which switches the
  // collider on each frame. A bounce starts at 1 and is set back to 1 while contact lasts, so it
  // ends about a second after the last touch.
  unlockCollider2D -= Time::Delta();
  if (unlockCollider2D < 0) {
    unlockCollider2D = 0;
    Fsm().collider().SetEnabled(true);
  } else {
    Follow();
  }
  KeepMarkerHeight();
}

std::optional<Vec2> AirAI::Rebound() {
  using Surface = Fsm2d::CollidedSurface;
  if (Fsm().HasFlag(Surface::LeftWall)) return Vec2{speedRate, RandomIntent()};
  if (Fsm().HasFlag(Surface::RightWall)) return Vec2{-speedRate, RandomIntent()};
  if (Fsm().HasFlag(Surface::Ground)) return Vec2{RandomIntent(), speedRate};
  if (Fsm().HasFlag(Surface::Ceiling)) return Vec2{RandomIntent(), -speedRate};
  return {};
}

void AirAI::AirMove() {
  if (bio->isAtking) return;
  const bool mayTeleport = !bio->isFlashing && flashCD < 0;
  switch (bio->MoveMode) {
    case MoveMode::kRoam:
      (atkPoint && atkEndPoint) ? FlyToMarker() : FlyAlongRoute();
      break;
    case MoveMode::kTeleport:
      if (mayTeleport && !path.empty()) TeleportAlongRoute();
      break;
    case MoveMode::kAmbush:
      if (mayTeleport) TeleportOntoHero();
      break;
  }
}

void AirAI::FlyToMarker() {
  // GetAtkIndex gives back a choice that is already held, so the marker keeps to the same weapons
  // until RangeAtk drops it.
  tryGetIndex = GetAtkIndex();
  if (const RangedWeapon* weapon = tryGetIndex->empty() ? nullptr : Weapon(tryGetIndex->front())) {
    const float x = Hero().GetPos().x;
    atkPoint->SetPosition({x, (weapon->atkPoint ? weapon->atkPoint : atkPoint)->Position().y});
    atkEndPoint->SetPosition({x, atkEndPoint->Position().y});
  }
  SteerTowards(atkPoint->Position(), 2 * speedRate);
}

void AirAI::FlyAlongRoute() {
  if (path.empty()) return;
  const Vec2 wayPoint = path[curWayPoint];
  SteerTowards(wayPoint, speedRate);
  if (Distance(Pos(), wayPoint) >= nextWayPointDis) return;
  if (IsOnLastWayPoint()) {
    Steer({});
    path.clear();
  } else {
    ++curWayPoint;
  }
}

void AirAI::TeleportAlongRoute() {
  // The timer restarts even if no teleport follows, or the next AirMove would try again.
  RestartFlashTimer();
  if (const Vec2 place = NextHop(); place != Pos()) TeleportTo(place, kVanishEffect);
}

Vec2 AirAI::NextHop() {
  const Vec2 hero = Hero().GetPos();
  // The index stays on the point that is returned; by the next call the creature has landed there,
  // so the point is too near and the loop moves past it. The last point is never a candidate.
  for (; !IsOnLastWayPoint(); ++curWayPoint) {
    const Vec2 place = path[curWayPoint];
    if (Distance(place, Pos()) > kShortestHop && Distance(place, hero) > kNearestToHero)
      return place;
  }
  path.clear();
  Follow();
  return bio->GetPoint(hero, bio->config->TeleportDistance);
}

void AirAI::TeleportOntoHero() {
  RestartFlashTimer();
  // The place is fixed here, so the hero can walk off it while the effect plays.
  const Vec2 place = Hero().GetPos();
  if (place == Pos()) return;
  bio->isFlashing = true;
  ShowBody(false);
  PlayEffect(kAmbushEffect, place, [this, place] {
    Owner().SetPosition(place);
    ShowBody(true);
    Globals::DelayAction(
        this, [this] { bio->isFlashing = false; }, kAmbushGraceSeconds);
  });
}

}  // namespace moonleaf
