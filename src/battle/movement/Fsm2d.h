// Moves a creature through the level: running, slopes, jumps, walls, dashes and free flight.
//
// Callers state their intent and make requests. Each physics step it sweeps the first BoxCollider
// of its object against the environment, writes the object's position, and raises the hooks. The
// box never ends a step inside solid ground, even if it was put there.
#pragma once

#include "battle/movement/MovementTunables.h"
#include "engine/core/Signal.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class MovingPlatform;

class Fsm2d final : public Component, public MovementTunables {
 public:
  enum class State {
    OnGround,
    Jumping,
    Falling,
    FallingFast,
    WallSliding,
    OnCorner,
    WallSticking,
    Dashing,
    Frozen,
    Slipping,      // down a slope too steep to walk on
    FreedomState,  // without gravity, steered by the caller
  };

  // Bit sets: combine with |, test with &.
  struct CollidedSurface {
    enum : unsigned {
      None = 0,
      Ground = 1,
      LeftWall = 2,
      RightWall = 4,
      Ceiling = 8,
      SlopeLeft = 16,
      SlopeRight = 32,
      OneWay = 64,  // the ground or a wall is a one-way platform
    };
  };
  struct CollidedArea {
    enum : unsigned { None = 0, Restricted = 1, FreedomArea = 2, Ladder = 4 };
  };
  using Surfaces = unsigned;
  using Areas = unsigned;

  enum class LadderZone { Top, Bottom, Middle };

  // Intent. The movement runs from -1 to 1; its Y steers only in FreedomState inside a ladder area.
  float normalizedXMovement = 0;
  float normalizedYMovement = 0;
  bool facingLeft = false;
  bool fallFast = false;
  void SetFacing();

  // Whoever has dealt with the last change of state may write Frozen here.
  State prevState = State::OnGround;

  Signal<> onJump;  // not for an air jump
  Signal<> onJumpEnd;
  Signal<> onAirJump;
  Signal<Vec2> onWallJump;  // with the direction away from the wall
  Signal<> onCornerJump;
  Signal<> onLanded;
  Signal<> onGround;
  Signal<> onCeiling;
  Signal<> onSlipping;
  Signal<> onSlippingEnd;
  Signal<> onWallStick;
  Signal<> onWallSliding;
  Signal<> onFallingAll;
  Signal<> onFreedomAreaing;  // these two: before and after each change of state in a freedom area
  Signal<> onFreedomAreaend;
  Signal<> onDash;
  Signal<> onDashEnd;

  // Jump requests take effect from the next step on. The Ex forms give the take-off speed in place
  // of a height. Forced jumps work in the air too, and use up no air jump.
  void Jump() { Jump(jumpHeight); }
  void Jump(float customHeight);
  void JumpEx(float velocityY);
  void ForceJump() { ForceJump(jumpHeight); }
  void ForceJump(float customHeight);
  void ForceJumpEx(float velocityY);
  void EndJump();
  void ResetAirJump() { _jumping.numAirJumps = 0; }
  // A held jump rises by up to extraJumpHeight more. Only a new request takes hold again.
  bool jumpingHeld() const { return _jumping.held; }
  void SetJumpingHeld(bool held) { _jumping.held &= held; }

  // A dash request that the next step cannot meet is dropped; a forced one ignores the cooldown and
  // a dash under way. A direction's length scales the dash.
  void Dash();
  void Dash(Vec2 dir);
  void ForceDash();
  void ForceDash(Vec2 dir);
  void EndDash();
  void ResetDashCooldown() { _dashing.cooldownFrames = -1; }
  bool canDash() const { return _dashing.cooldownFrames < 0; }
  Vec2 dashDirection() const { return IsDashing() ? _dashing.dashDir : Vec2{}; }
  float distanceDashed() const { return IsDashing() ? _dashing.distanceDashed : 0; }
  float dashDistanceCalculated() const { return IsDashing() ? _dashing.distanceCalculated : 0; }

  void FreedomAreaEnter() { _inArea |= CollidedArea::FreedomArea; }
  void FreedomAreaExit();
  void FreedomStateEnter();
  void FreedomStateExit();
  void LadderAreaEnter(const Bounds& area, float topHeight, float bottomHeight);
  void LadderAreaExit();
  void SetLadderZone(LadderZone zone) { _ladderZone = zone; }
  // The box holds the object's position, but only once it is enabled.
  void SetRestrictedArea(const Bounds& box, bool disableTop);
  void EnableRestrictedArea();
  void DisableRestrictedArea() { _inArea &= ~CollidedArea::Restricted; }
  void ClearRestrictedArea();

  Ref<MovingPlatform> connectedPlatform() const { return _movingPlatform.platform; }
  void DisconnectFromPlatform() { _movingPlatform.platform = nullptr; }

  State state() const { return _state; }
  // Does nothing while it is frozen.
  void ChangeState(State newState);

  // Freezing and thawing raise no hooks.
  bool frozen() const { return _frozen; }
  void SetFrozen(bool frozen);
  State frozenState() const { return _frozenState; }
  // This creature's own, on top of the game's.
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float scale);
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }

  // The collision box, and where it is in the world.
  BoxCollider& collider() const;
  Bounds Box() const { return collider().GetBounds(); }

  bool IsOnGround() const { return _state == State::OnGround; }
  bool IsJumping() const { return _state == State::Jumping; }
  bool IsFalling() const { return _state == State::Falling; }
  bool IsFallingFast() const { return _state == State::FallingFast; }
  bool isFallingAll() const { return IsFalling() || IsFallingFast(); }
  bool IsWallSliding() const { return _state == State::WallSliding; }
  bool IsOnCorner() const { return _state == State::OnCorner; }
  bool IsWallSticking() const { return _state == State::WallSticking; }
  bool IsDashing() const { return _state == State::Dashing; }
  bool IsSlipping() const { return _state == State::Slipping; }
  bool IsUserHandled() const { return _state == State::FreedomState; }
  bool IsInAir() const { return IsJumping() || isFallingAll(); }
  bool IsOnWall() const { return IsWallSliding() || IsOnCorner() || IsWallSticking(); }
  // Touches ground, and is not moving away from it.
  bool IsGrounded() const;
  // Stands on a slope too steep to walk on.
  bool IsForceSlipping() const;

  Surfaces collidingAgainst() const { return _collidingAgainst; }
  bool HasFlag(Surfaces any) const { return (_collidingAgainst & any) != 0; }
  bool IsOneWay() const { return HasFlag(CollidedSurface::OneWay); }
  bool onSlope() const { return _onSlope; }
  Vec2 slopeNormal() const { return _slopeNormal; }
  // The last contact in each direction, however long ago.
  const RaycastHit& DownRaycastHit2D() const { return _lastHits[DIRECTION_DOWN]; }
  const RaycastHit& UpRaycastHit2D() const { return _lastHits[DIRECTION_UP]; }
  const RaycastHit& LeftRaycastHit2D() const { return _lastHits[DIRECTION_LEFT]; }
  const RaycastHit& RightRaycastHit2D() const { return _lastHits[DIRECTION_RIGHT]; }
  bool IsStatic(const SceneObject& object) const;
  bool IsMovingPlatform(const SceneObject& object) const;

  Areas inArea() const { return _inArea; }
  bool IsOnFreedomArea() const { return (_inArea & CollidedArea::FreedomArea) != 0; }
  bool IsOnLadder() const { return (_inArea & CollidedArea::Ladder) != 0; }
  bool IsRestricted() const { return (_inArea & CollidedArea::Restricted) != 0; }
  LadderZone ladderZone() const { return _ladderZone; }

  // The height lost in this fall, the part of it beyond fallSpeed, and the height of this rise.
  float amountFallen() const { return _amountFallen; }
  float amountFastFallen() const { return _amountFastFallen; }
  float amountJumpedFor() const { return _amountJumpedFor; }

 private:
  static constexpr float NEAR_ZERO = 0.0001f;
  static constexpr float kRounding = 0.0001f;  // a gap that is off by less than this is left alone
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  enum Side { DIRECTION_DOWN, DIRECTION_UP, DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTIONS_CHECKED };

  // Whatever ends in Frames counts physics steps down, and runs while it is 0 or more.
  struct JumpState {
    enum class JumpType { None, Normal, RightWall, LeftWall, Corner };

    void SetLastValidJump(JumpType type);
    bool InGrace(JumpType type) const { return lastValidJump == type && jumpGraceFrames >= 0; }

    bool pressed = false;
    bool held = false;
    bool force = false;
    float height = 0;  // 0 stands for velocityY
    float velocityY = 0;
    int numAirJumps = 0;
    int timeToldFrames = 0;
    int allowExtraFrames = 0;  // runs only while above 0
    int jumpGraceFrames = 0;
    JumpType lastValidJump = JumpType::None;
    bool jumpTypeChanged = false;
  };

  struct DashState {
    bool pressed = false;
    bool force = false;
    std::optional<Vec2> askedDir;  // without one, the way it faces
    Vec2 dashDir;
    float distanceCalculated = 0;
    float distanceDashed = 0;
    int cooldownFrames = 0;
    int dashingFrames = 0;
    int gravityEnabledFrames = 0;  // until gravity is back after a dash
  };

  struct WallState {
    int cornerHangFrames = 0;
    int stickFrames = 0;
    int wallInteractionCooldownFrames = 0;
    bool canHangAgain = true;
  };

  struct MovingPlatformState {
    Ref<MovingPlatform> platform;
    Vec2 previousPos;
    Surfaces stuckToWall = CollidedSurface::None;
  };

  struct GroundSpeed {
    float speed;  // along the ground, positive to the right
    float cap;
  };

  // Fsm2d.cpp: the step and the states.
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnStep() override;
  float UpdateFsm(float time);
  void UpdateProperties();
  void UpdateState(bool forceCheck);
  void SettleOnGround();
  void UpdateLadderZone();
  std::array<int*, 10> Counters();
  int GetFrameCount(float time) const;
  float DeltaTime() const { return _currentDeltaTime * _timeScale; }
  static bool IsZero(Vec2 v) { return LengthSquared(v) < 1e-10f; }
  static Vec2 Project(Vec2 v, Vec2 unit) { return unit * Dot(v, unit); }

  // Fsm2dSensing.cpp
  RaycastHit GetClosestHit(const Sweep& sweep, bool checkWereTouching = false) const;
  bool IsSolid(const Collider& other) const;
  bool PlatformHolds(const Collider& platform, Vec2 direction, bool checkWereTouching) const;
  bool IsAboveFeet(const Collider& platform) const;
  float SpeedThrough(const Collider& platform) const;
  void UpdateSurroundings(bool forceCheck);
  void BlockAtSteepSlope(bool wasOnSlope, Vec2 previousNormal);
  Surfaces CheckSurroundings(bool forceCheck);
  Surfaces Probe(Side side, float distance, bool forceDistance = false);
  Surfaces CheckGround(float distance, bool forceDistance);
  Surfaces CheckSlopes(Surfaces found);
  std::optional<Vec2> SlopeBeside(float side) const;
  bool IsWalkable(Vec2 normal) const { return normal.y >= _dotAllowedForSlopes; }
  Vec2 DownSlopeDir() const;
  bool IsDownhill(Vec2 direction) const { return Dot(direction, DownSlopeDir()) > NEAR_ZERO; }
  bool PressingIntoLeftWall() const;
  bool PressingIntoRightWall() const;
  bool PressingIntoWall() const { return PressingIntoLeftWall() || PressingIntoRightWall(); }
  void CheckWallInteractionValidity();
  bool CheckIfAtCorner() const;

  // Fsm2dRunning.cpp
  void UpdateVelocity();
  void ApplyMovement();
  void Brake();
  void RunOnGround();
  void SteerInAir();
  void StopAtObstacles();
  void ApplySlipping();
  Vec2 GetMovementDir(float speed) const;
  GroundSpeed GetSpeedAndMaxSpeedOnGround() const;
  float RateOnSlope(float rate, bool helped) const;
  float Accelerate(float speed, float acceleration, float limit) const;
  float Decelerate(float speed, float deceleration, float limit) const;

  // Fsm2dJumping.cpp
  void HandlePreJumping();
  bool TakeOff(float speed);
  bool CanJumpOffWall(JumpState::JumpType wall, bool pressing) const;
  void JumpOffWall(Vec2 away, float speed);
  float TakeOffSpeed() const;
  void SetLastJumpType();
  void HandleFalling();
  void UpdateInformationFromMovement();
  float TerminalSpeed() const { return fallFast ? fastFallSpeed : fallSpeed; }
  float Gravity() const;

  // Fsm2dWallsAndDash.cpp
  void HandleWallEntry();
  void HangOnWall(State state);
  void SlideDownWall();
  void HandleWallTiming();
  void EndHangWhenDue(bool hasHold, int framesLeft);
  void StartDashIfAsked();
  void MoveDash();
  int DashSteps() const;
  float DashProgress() const;
  float DashSpeed() const;

  // Fsm2dBody.cpp
  float Move();
  void MovePosition(Vec2 target);
  void Shift(Vec2 offset);
  void EscapeFromGround();
  void EscapeFrom(LayerMask layers);
  bool UpdateMovingPlatform();
  void SeparateFromEnvirionment();
  void RaycastAndSeparate(Vec2 toOutline, float beyond);
  void AttachToMovingPlatforms();
  void StandOn(MovingPlatform& platform);
  bool ClingsTo(Surfaces wall) const;
  MovingPlatform* PlatformAt(Side side) const;
  MovingPlatform* MovingPlatformOf(const Collider& other) const;

  State _state = State::OnGround;
  State _frozenState = State::OnGround;
  bool _frozen = false;
  float _timeScale = 1;
  float _savedTimeScale = 1;
  float _currentDeltaTime = 0;

  Vec2 _velocity;
  bool _ignoreGravity = false;
  int _ignoreMovementFrames = 0;
  float _amountFallen = 0;
  float _amountFastFallen = 0;
  float _amountJumpedFor = 0;
  JumpState _jumping;
  DashState _dashing;
  WallState _wallInfo;
  MovingPlatformState _movingPlatform;

  mutable Ref<BoxCollider> _collider2D;
  bool _wasKinematic = false;
  LayerMask _collisionMask;
  Vec2 _previousLoc;           // the box's centre before the last move
  Bounds _prevColliderBounds;  // the box after the last sub-step

  Surfaces _collidingAgainst = CollidedSurface::None;
  std::array<Ref<Collider>, DIRECTIONS_CHECKED> _collidersUpAgainst;
  std::array<Vec2, DIRECTIONS_CHECKED> _collidedNormals;
  std::array<RaycastHit, DIRECTIONS_CHECKED> _lastHits;
  bool _isValidWallInteraction = false;
  bool _onSlope = false;
  Vec2 _slopeNormal = kUp;
  Vec2 _disallowedSlopeNormal;  // of a too-steep slope that it was stopped at, or zero
  Vec2 _previousMoveDir;
  float _currentSlopeDegreeAllowed = 0;
  float _dotAllowedForSlopes = 1;  // the cosine of that

  Areas _inArea = CollidedArea::None;
  LadderZone _ladderZone = LadderZone::Bottom;
  Bounds _ladderArea;
  Bounds _ladderTopArea;
  Bounds _ladderBottomArea;
  Vec2 _restrictedAreaBL{-kInfinity};
  Vec2 _restrictedAreaTR{kInfinity};
};

}  // namespace moonleaf
