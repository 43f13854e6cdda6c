#pragma once

namespace moonleaf {

// Everything that happens in one frame, which stands for so many seconds of real time.
void RunFrame(double seconds);

}  // namespace moonleaf
