// The mind of a monster that walks. It patrols its platform, crawls round blocks or teleports
// towards the hero, jumps now and then, and attacks whenever its timer and its sight allow.
#pragma once

#include <vector>

#include "battle/ai/MonsterAI.h"
#include "battle/ai/WallCrawl.h"
#include "battle/scene/GroundSites.h"

namespace moonleaf {

class GroundAI final : public MonsterAI {
 public:
  using WallDir = moonleaf::WallDir;

  void Init(Bio& creature) override;

  // A crawler needs a square box round its origin, and blocks that are taller than itself.
  bool isWall = false;           // it can crawl
  bool isClimbWallMode = false;  // it is crawling
  WallDir firstDir = WallDir::empty;

 private:
  // GroundAI.cpp: the frame and the attack.
  void OnUpdate() override;
  void ChooseHeading();
  void SetUpWallMode();
  void CheckEnemy();
  // True when it takes the rest of the frame.
  bool MoveEndsFrame();
  void JumpWhenDue();
  void ReallyAtk();
  void FireWhenDue();
  void RangeAtk(bool isPlayAtkAni) override;
  void FollowTarget();
  bool IsDoNotWait() const;

  // GroundPatrol.cpp
  void Patrol();
  int WantedHeading() const;
  bool CanStepOff() const;
  void GoOnInstead();
  Feelers Feel() const;
  void WallPatrol();
  bool HasLostSupport() const;
  bool IsSolidAhead(float reach) const;
  bool CheckGround(float len, bool isCheckX) const;
  void LeaveWall(bool isAutoIntoWall);
  void AutoIntoWall();
  // On any landing: a crawler that heads down turns to head sideways.
  void TurnAlongFloor();
  void HeadSideways();

  // GroundTeleport.cpp
  // True when it drops a used-up chain instead, which takes the rest of the frame.
  bool TeleportWhenDue();
  std::optional<Vec2> NextHop();
  Vec2 PickFiringSpot(Vec2 fallback, int wanted) const;

  int x = 1;  // the heading
  int y = 0;
  float jumpDownCD = 0;  // seconds in which the patrol does not turn
  int landingListener_ = 0;

  std::optional<TableText::Range> JumpFrequency;
  float curJumpCD = 0;

  // Set while it walks onto its target to use a field weapon.
  Action followAtk;
  float filpCD = 0.5f;  // seconds until it may turn round

  std::optional<std::vector<PosInfo>> fireCanPoint;
  std::optional<std::vector<PosInfo>> flashPath;
  int flashPathIndex = 0;
};

}  // namespace moonleaf
