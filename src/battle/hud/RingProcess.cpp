/*
 * Keeps the clamped value in curVal and fills the required Image by it.
 */
#include "battle/hud/RingProcess.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace moonleaf {

void RingProcess::SetProcess(float value) {
  curVal = Clamp01(value);
  Owner().Require<Image>().SetFillAmount(curVal);
}

}  // namespace moonleaf
