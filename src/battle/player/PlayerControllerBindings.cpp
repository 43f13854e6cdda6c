/*
 * Registers PlayerController's four jump tuning values under their member names, on top of
 * Component, when the program's static objects are set up.
 */
#include "battle/player/PlayerController.h"
#include "engine/core/Describe.h"

namespace moonleaf {
namespace {

const auto kPlayerController =
    Describe<PlayerController, Component>("PlayerController")
        .Field("tappingJumpVelocity", &PlayerController::tappingJumpVelocity)
        .Field("tappingJumpTime", &PlayerController::tappingJumpTime)
        .Field("holdJumpVelocity", &PlayerController::holdJumpVelocity)
        .Field("allJumpTime", &PlayerController::allJumpTime);

}  // namespace
}  // namespace moonleaf
