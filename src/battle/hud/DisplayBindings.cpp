/*
 * Describes five display components under text names, each with Component as its base, by
 * initializing constants at namespace scope. Nothing reads the constants afterwards; constructing
 * them is what counts. They have internal linkage, so no other source file can refer to them, and
 * a linker taking this object from a static library has to be made to keep it.
 */
#include "battle/hud/CountingNumber.h"
#include "battle/hud/LoopBuff.h"
#include "battle/hud/MaskSwotch.h"
#include "battle/hud/RingProcess.h"
#include "battle/hud/TipArrow.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiConvert.h"

namespace moonleaf {
namespace {

const auto kTipArrow = Describe<TipArrow, Component>("TipArrow")
                           .Field("up", &TipArrow::up)
                           .Field("down", &TipArrow::down)
                           .Field("left", &TipArrow::left)
                           .Field("right", &TipArrow::right)
                           .Field("inset", &TipArrow::inset);

// Default arguments are not part of a member pointer, so a call through this one needs all seven
// values supplied, including the -1 that makes ChangeTo start from the number shown.
const auto kCountingNumber = Describe<CountingNumber, Component>("CountingNumber")
                                 .Method("ChangeTo", &CountingNumber::ChangeTo);

const auto kLoopBuff = Describe<LoopBuff, Component>("LoopBuff")
                           .Field("fire", &LoopBuff::fire)
                           .Field("thunder", &LoopBuff::thunder)
                           .Field("ice", &LoopBuff::ice)
                           .Field("isCanShow", &LoopBuff::isCanShow);

const auto kMaskSwotch = Describe<MaskSwotch, Component>("MaskSwotch")
                             .Field("rawImage", &MaskSwotch::rawImage)
                             .Field("time", &MaskSwotch::time)
                             .Method("Play", &MaskSwotch::Play);

const auto kRingProcess = Describe<RingProcess, Component>("RingProcess")
                              .Property("curVal", &RingProcess::curVal)
                              .Method("SetProcess", &RingProcess::SetProcess);

}  // namespace
}  // namespace moonleaf
