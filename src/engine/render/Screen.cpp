/*
 * Keeps the screen's size, which starts as the design size and is at least one pixel each way.
 */
#include "engine/render/Screen.h"

namespace moonleaf {
namespace {

int screenWidth = Screen::kDesignWidth;
int screenHeight = Screen::kDesignHeight;

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

void Screen::Resize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

}  // namespace moonleaf
