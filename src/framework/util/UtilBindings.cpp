#include "engine/core/Describe.h"
#include "framework/util/MainThreadCall.h"
#include "framework/util/SceneObjectPoolManager.h"

namespace moonleaf {
namespace {

const auto kMainThreadCall = Describe<MainThreadCall, Component>("MainThreadCall");
const auto kPoolManager = Describe<SceneObjectPoolManager, Component>("SceneObjectPoolManager");
const auto kPoolInfo = Describe<SceneObjectPoolInfo, Component>("SceneObjectPoolInfo");

}  // namespace
}  // namespace moonleaf
