#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/CameraAdapter.h"

namespace moonleaf {
namespace {

const auto kCameraAdapter = Describe<CameraAdapter, Component>("CameraAdapter")
                                .Field("viewport", &CameraAdapter::viewport)
                                .Field("main", &CameraAdapter::main)
                                .Field("mainCanvas", &CameraAdapter::mainCanvas)
                                .Method("WorldToScreenPoint", &CameraAdapter::WorldToScreenPoint)
                                .Method("ScreenToWorldPoint", &CameraAdapter::ScreenToWorldPoint);

}  // namespace
}  // namespace moonleaf
