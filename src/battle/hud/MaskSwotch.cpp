/*
 * Moves a clock towards time or back to 0 in unscaled seconds, and uses its fraction of time as
 * the black's alpha.
 */
#include "battle/hud/MaskSwotch.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace moonleaf {

void MaskSwotch::Play(bool toBlack) {
  isMask = toBlack;
  curTime = toBlack ? 0 : time;
  Cover(toBlack ? 0 : 1);
}

void MaskSwotch::OnUpdate() {
  curTime = MoveTowards(curTime, isMask ? time : 0, Time::UnscaledDelta());
  // A zero time switches at once, without dividing by zero.
  Cover(time > 0 ? curTime / time : isMask);
}

void MaskSwotch::Cover(float alpha) { rawImage->SetColor(kBlack.WithAlpha(alpha)); }

}  // namespace moonleaf
