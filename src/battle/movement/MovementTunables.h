// How a creature moves, as its template sets it. Speeds are world units per second, distances world
// units, durations seconds. Any of them may change between two steps.
#pragma once

#include "engine/core/Easing.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

struct MovementTunables {
  // Surroundings
  LayerMask staticEnvLayerMask;
  LayerMask movingPlatformLayerMask;  // empty switches all handling of moving platforms off
  float envCheckDistance = 0.04f;     // reach of the contact probes
  float minDistanceFromEnv = 0.02f;   // gap kept between the box and any surface
  int numOfIterations = 2;            // most sub-steps in a physics step
  int additionalRaycastsPerSide = 1;  // separation rays besides those through the corners

  // One-way platforms
  bool enableOneWayPlatforms = true;    // false: they are plain solid ground...
  bool oneWayPlatformsAreWalls = true;  // ...but false here: they are not there at all
  bool oneWayyPlatformsCanSticksAndSlides = false;

  // Running. A time or a stop distance of 0 means at once.
  float groundSpeed = 8;
  float timeToGroundSpeed = 0.1f;
  float groundStopDistance = 0.333f;
  float airSpeed = 5;
  bool changeDirectionInAir = true;
  float timeToAirSpeed = 0.2f;
  float airStopDistance = 2;
  float ladderSpeed = 5;

  // Slopes
  bool enableSlopes = true;
  float angleAllowedForMoving = 50;
  float minimumSpeedToMoveUpSlipperySlope = 7.5f;
  bool changeSpeedOnSlopes = true;
  float speedMultiplierOnSlope = 0.75f;
  bool stickOnGround = true;
  float distanceToCheckToStick = 0.4f;

  // Falling
  float fallSpeed = 16;
  float gravityMultiplier = 4;
  float fastFallSpeed = 32;
  float fastFallGravityMultiplier = 8;

  // Jumping
  float jumpHeight = 1.5f;
  float extraJumpHeight = 1.5f;  // gained in addition while the jump is held
  int numOfAirJumps = 2;
  float jumpWindowWhenFalling = 0.2f;    // grace after leaving the ground, a wall or a corner
  float jumpWindowWhenActivated = 0.2f;  // how long a request stays pending

  // Walls
  bool enableWallJumps = true;
  float wallJumpMultiplier = 1;
  float wallJumpAngle = 70;  // above the horizontal
  bool enableWallSticks = true;
  float wallSticksDuration = 1;
  bool enableWallSlides = true;
  float wallSlideSpeed = 5;
  float timeToWallSlideSpeed = 3;
  float normalizedValidWallInteraction = 0.2f;  // this top share of the box must touch the wall
  float ignoreMovementAfterJump = 0.2f;         // off a wall or a corner
  float wallInteractionCooldown = 0.1f;
  float wallInteractionThreshold = 0.5f;  // input beyond this presses into a wall

  // Corners
  bool enableCornerGrabs = true;
  float cornerGrabDuration = 1;
  float cornerJumpMultiplier = 1;
  float cornerDistanceCheck = 0.2f;  // side of the free square above a wall that makes it a corner

  // Dashing
  bool enableDashes = true;
  float dashDistance = 3;
  float dashDuration = 0.2f;
  float dashCooldown = 0.76f;
  Ease dashEasingFunction = Ease::EaseOutQuad;
  float endDashNoGravityDuration = 0.1f;
};

}  // namespace moonleaf
