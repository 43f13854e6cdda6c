/*
 * Registers CameraAdapter with the engine's reflection during static initialisation, so that its
 * design constants, references and two point conversions can be reached by name. Nothing here
 * holds state or runs later, apart from the small getters.
 */
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/CameraAdapter.h"

namespace moonleaf {
namespace {

// The lambdas hand out the constants by value and have no setter, so they cannot be changed
// through the description.
const auto kCameraAdapter =
    Describe<CameraAdapter, Component>("CameraAdapter")
        .StaticProperty("designWidth", [] { return CameraAdapter::designWidth; })
        .StaticProperty("designHeight", [] { return CameraAdapter::designHeight; })
        .StaticProperty("pixelsToUnits", [] { return CameraAdapter::pixelsToUnits; })
        .StaticProperty("devWidth", [] { return CameraAdapter::devWidth; })
        .StaticProperty("devHeight", [] { return CameraAdapter::devHeight; })
        .Field("viewport", &CameraAdapter::viewport)
        .Field("main", &CameraAdapter::main)
        .Field("mainCanvas", &CameraAdapter::mainCanvas)
        .Method("WorldToScreenPoint", &CameraAdapter::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &CameraAdapter::ScreenToWorldPoint);

}  // namespace
}  // namespace moonleaf
