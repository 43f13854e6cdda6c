/*
 * Describes Input by name with its axis and button getters; touches, wheel, mouse and the
 * reporting functions stay out.
 */
#include "engine/core/Describe.h"
#include "engine/input/Input.h"

namespace moonleaf {
namespace {

const auto kInput = Describe<Input>("Input")
                        .Static("GetAxis", &Input::GetAxis)
                        .Static("GetButton", &Input::GetButton)
                        .Static("GetButtonDown", &Input::GetButtonDown);

}  // namespace
}  // namespace moonleaf
