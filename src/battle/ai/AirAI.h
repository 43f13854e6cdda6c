// The mind of a monster that flies. Between attacks it drifts near the hero; when one is due it
// closes in along a route, by teleporting, or by flying to its marker above the hero.
#pragma once

#include <vector>

#include "battle/ai/MonsterAI.h"
#include "engine/navigation/Navigation.h"

namespace moonleaf {

class AirAI final : public MonsterAI {
 public:
  void Init(Bio& creature) override;

  float nextWayPointDis = 0.3f;  // this near, a way point counts as reached
  float speedRate = 0.5f;        // the share of its speed at which it flies

  // Markers of a creature that attacks from a set height. Those that come with its template, and
  // its weapons' too, stay behind in the room when it starts.
  Ref<SceneObject> atkPoint;        // where it goes to attack
  Ref<SceneObject> atkEndPoint;     // kept above the hero
  Ref<SceneObject> atkHeightPoint;  // the height that it returns to after a shot

 private:
  // AirAI.cpp: the frame and the attack.
  void OnUpdate() override;
  void LeaveMarkersInRoom() const;
  void AdvanceAim();
  bool CountDownFlash();
  void Engage();
  void TryAttack(float distance);
  void Drift();
  void DriftNearHero();
  void FinishFrame();
  void ReaalyAtk();
  void RangeAtk(bool isPlayAtkAni) override;
  void Fire(int index, bool isPlayAtkAni);
  void ReturnAboveHero();
  void EndAtk() override;
  std::vector<int> GetAtkIndex() const { return tryGetIndex.value_or(choice.GetAtkIndex()); }

  // AirFlight.cpp
  void Steer(Vec2 intent) const;
  void SteerTowards(Vec2 place, float rate) const;
  void KeepMarkerHeight() const;
  float RandomIntent();
  void Follow();
  bool IsOnLastWayPoint() const { return curWayPoint >= std::ssize(path) - 1; }
  void CheckWall();
  // Throws the dice for the way off what it touches, if it touches anything.
  std::optional<Vec2> Rebound();
  void AirMove();
  void FlyToMarker();
  void FlyAlongRoute();
  void TeleportAlongRoute();
  Vec2 NextHop();
  void TeleportOntoHero();

  float range = 0;
  std::vector<Vec2> path;  // empty without a route
  int curWayPoint = 0;
  bool isFreedom = false;           // it drifts
  bool isUnVisableJumpAtk = false;  // it attacks as soon as it sees the hero
  bool isAutoGotoAtkPoint = false;
  float unlockCollider2D = 0;                   // seconds left of a bounce
  std::optional<std::vector<int>> tryGetIndex;  // the weapons that it has taken position for
};

}  // namespace moonleaf
