/*
 * Gives names to the movement components, their settable fields and the values of one enum, tying
 * each text to a member pointer or enumerator. The tables are constants at namespace scope, so
 * they are built during static initialisation, in the order they stand in here. No function here
 * has to be called for that, and being in an unnamed namespace, the constants cannot be reached by
 * name from elsewhere. Base components are given by type, and state that the components work out
 * for themselves is left out.
 */
#include "battle/movement/Fsm2d.h"
#include "battle/movement/MovementAreas.h"
#include "battle/movement/MovingPlatform.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace moonleaf {
namespace {

// Lists the fields of MovementTunables, in the order of that struct, as members of Fsm2d, and adds
// facingLeft, which the struct does not hold. The list is kept by hand: a new tunable needs its
// own line here to get a name. The texts match the members letter for letter, odd spellings
// included, but nothing ties the two together, so renaming a member leaves its text as it was.
const auto kFsm =
    Describe<Fsm2d, Component>("Fsm2d")
        .Field("staticEnvLayerMask", &Fsm2d::staticEnvLayerMask)
        .Field("movingPlatformLayerMask", &Fsm2d::movingPlatformLayerMask)
        .Field("envCheckDistance", &Fsm2d::envCheckDistance)
        .Field("minDistanceFromEnv", &Fsm2d::minDistanceFromEnv)
        .Field("numOfIterations", &Fsm2d::numOfIterations)
        .Field("additionalRaycastsPerSide", &Fsm2d::additionalRaycastsPerSide)
        .Field("enableOneWayPlatforms", &Fsm2d::enableOneWayPlatforms)
        .Field("oneWayPlatformsAreWalls", &Fsm2d::oneWayPlatformsAreWalls)
        .Field("oneWayyPlatformsCanSticksAndSlides", &Fsm2d::oneWayyPlatformsCanSticksAndSlides)
        .Field("groundSpeed", &Fsm2d::groundSpeed)
        .Field("timeToGroundSpeed", &Fsm2d::timeToGroundSpeed)
        .Field("groundStopDistance", &Fsm2d::groundStopDistance)
        .Field("airSpeed", &Fsm2d::airSpeed)
        .Field("changeDirectionInAir", &Fsm2d::changeDirectionInAir)
        .Field("timeToAirSpeed", &Fsm2d::timeToAirSpeed)
        .Field("airStopDistance", &Fsm2d::airStopDistance)
        .Field("ladderSpeed", &Fsm2d::ladderSpeed)
        .Field("enableSlopes", &Fsm2d::enableSlopes)
        .Field("angleAllowedForMoving", &Fsm2d::angleAllowedForMoving)
        .Field("minimumSpeedToMoveUpSlipperySlope", &Fsm2d::minimumSpeedToMoveUpSlipperySlope)
        .Field("changeSpeedOnSlopes", &Fsm2d::changeSpeedOnSlopes)
        .Field("speedMultiplierOnSlope", &Fsm2d::speedMultiplierOnSlope)
        .Field("stickOnGround", &Fsm2d::stickOnGround)
        .Field("distanceToCheckToStick", &Fsm2d::distanceToCheckToStick)
        .Field("fallSpeed", &Fsm2d::fallSpeed)
        .Field("gravityMultiplier", &Fsm2d::gravityMultiplier)
        .Field("fastFallSpeed", &Fsm2d::fastFallSpeed)
        .Field("fastFallGravityMultiplier", &Fsm2d::fastFallGravityMultiplier)
        .Field("jumpHeight", &Fsm2d::jumpHeight)
        .Field("extraJumpHeight", &Fsm2d::extraJumpHeight)
        .Field("numOfAirJumps", &Fsm2d::numOfAirJumps)
        .Field("jumpWindowWhenFalling", &Fsm2d::jumpWindowWhenFalling)
        .Field("jumpWindowWhenActivated", &Fsm2d::jumpWindowWhenActivated)
        .Field("enableWallJumps", &Fsm2d::enableWallJumps)
        .Field("wallJumpMultiplier", &Fsm2d::wallJumpMultiplier)
        .Field("wallJumpAngle", &Fsm2d::wallJumpAngle)
        .Field("enableWallSticks", &Fsm2d::enableWallSticks)
        .Field("wallSticksDuration", &Fsm2d::wallSticksDuration)
        .Field("enableWallSlides", &Fsm2d::enableWallSlides)
        .Field("wallSlideSpeed", &Fsm2d::wallSlideSpeed)
        .Field("timeToWallSlideSpeed", &Fsm2d::timeToWallSlideSpeed)
        .Field("normalizedValidWallInteraction", &Fsm2d::normalizedValidWallInteraction)
        .Field("ignoreMovementAfterJump", &Fsm2d::ignoreMovementAfterJump)
        .Field("wallInteractionCooldown", &Fsm2d::wallInteractionCooldown)
        .Field("wallInteractionThreshold", &Fsm2d::wallInteractionThreshold)
        .Field("enableCornerGrabs", &Fsm2d::enableCornerGrabs)
        .Field("cornerGrabDuration", &Fsm2d::cornerGrabDuration)
        .Field("cornerJumpMultiplier", &Fsm2d::cornerJumpMultiplier)
        .Field("cornerDistanceCheck", &Fsm2d::cornerDistanceCheck)
        .Field("enableDashes", &Fsm2d::enableDashes)
        .Field("dashDistance", &Fsm2d::dashDistance)
        .Field("dashDuration", &Fsm2d::dashDuration)
        .Field("dashCooldown", &Fsm2d::dashCooldown)
        .Field("dashEasingFunction", &Fsm2d::dashEasingFunction)
        .Field("endDashNoGravityDuration", &Fsm2d::endDashNoGravityDuration)
        .Field("facingLeft", &Fsm2d::facingLeft);

// No fields: the platform's velocity and position are driven by calls while it runs, as
// PlatformShuttle does.
const auto kPlatform = Describe<MovingPlatform, Component>("MovingPlatform");

// Home and phase are not listed, since home is taken from where the object lies at the start and
// the phase begins at 0. With a period of 4, the far end of travel is reached after 2 seconds.
const auto kShuttle = Describe<PlatformShuttle, Component>("PlatformShuttle")
                          .Field("travel", &PlatformShuttle::travel)
                          .Field("period", &PlatformShuttle::period);

// The sprite and its original colour are found in OnStart, so only the switch and the tint are
// named.
const auto kSpriteDebug = Describe<SpriteDebug, Component>("SpriteDebug")
                              .Field("debug", &SpriteDebug::debug)
                              .Field("triggerColor", &SpriteDebug::triggerColor);

// Adds no fields of its own; debug and triggerColor are listed once, with the base.
const auto kWindStart = Describe<WindStartArea, SpriteDebug>("WindStartArea");

// The public isEnter is left out because contacts set it during play. If restrictedArea is unset,
// entering clears the creature's box instead of setting one.
const auto kWind = Describe<WindArea, SpriteDebug>("WindArea")
                       .Field("enableRestrictedArea", &WindArea::enableRestrictedArea)
                       .Field("restrictedArea", &WindArea::restrictedArea)
                       .Field("disableRestrictedTop", &WindArea::disableRestrictedTop)
                       .Field("topHeight", &WindArea::topHeight)
                       .Field("bottomHeight", &WindArea::bottomHeight);

const auto kWindEffect = Describe<WindEffect, Component>("WindEffect").Field("ps", &WindEffect::ps);

using TriggerAction = RestrictedArea::TriggerAction;

// Texts are paired with enumerators, not with their numbers. A new action needs a pair here and a
// branch in RestrictedArea::Apply, which does nothing for a value it does not test. It stands
// ahead of the component whose fields have this type.
const DescribeEnum<TriggerAction> kTriggerAction(
    "TriggerAction",
    {{"DoNothing", TriggerAction::DoNothing},
     {"EnableRestrictedArea", TriggerAction::EnableRestrictedArea},
     {"EnableRestrictedAreaIfFreemode", TriggerAction::EnableRestrictedAreaIfFreemode},
     {"DisableRestrictedArea", TriggerAction::DisableRestrictedArea},
     {"DisableRestrictedAreaIfFreemode", TriggerAction::DisableRestrictedAreaIfFreemode}});

// The actions default to DoNothing, so an area with nothing set changes no creature. The two exit
// flags work apart from the actions: Apply heeds them even with DoNothing. Staying has no such
// flag, as OnTriggerStay passes false.
const auto kRestricted = Describe<RestrictedArea, SpriteDebug>("RestrictedArea")
                             .Field("RestrictedAreaOnEnter", &RestrictedArea::RestrictedAreaOnEnter)
                             .Field("RestrictedAreaOnStay", &RestrictedArea::RestrictedAreaOnStay)
                             .Field("RestrictedAreaOnExit", &RestrictedArea::RestrictedAreaOnExit)
                             .Field("exitFreeModeOnEnter", &RestrictedArea::exitFreeModeOnEnter)
                             .Field("exitFreeModeOnExit", &RestrictedArea::exitFreeModeOnExit);

}  // namespace
}  // namespace moonleaf
