#include "engine/render/Display.h"

#include <fmt/format.h>

#include <utility>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Sdl.h"

#ifdef __SANITIZE_ADDRESS__
// When there is no session bus, SDL unloads D-Bus with a block of that library's still allocated.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

// The graphics driver's thread-local blocks come from our heap. The runtime guesses the bounds of
// such a block from a header that only an old C library wrote, so a block that happens to start
// just past a page boundary has a heap header read as its bounds, and the leak check at exit
// crashes. Left alone, the blocks are still found through the threads' own records.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace moonleaf {
namespace {

constexpr char kHiddenDriver[] = "offscreen";
constexpr int kMinWindowWidth = 284;
constexpr int kMinWindowHeight = 160;

struct Surface {
  Surface(const char* title, int width, int height, Uint32 flags)
      : window(SdlChecked(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           width, height, flags))) {}

  SdlOwned<SDL_Window, SDL_DestroyWindow> window;
  Painter painter{window.get()};
};

// Never destroyed at exit: the graphics driver may have shut down by then.
Surface* shown = nullptr;
Surface* hidden = nullptr;

// Left to itself, SDL settles for a driver that shows nothing.
void StartVisibleDriver() {
  const bool chosenByUser = SDL_getenv("SDL_VIDEODRIVER");
  const bool announced = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  if (chosenByUser || announced) SdlCheck(SDL_InitSubSystem(SDL_INIT_VIDEO));
  if (!chosenByUser && (!announced || SDL_GetCurrentVideoDriver() == std::string(kHiddenDriver))) {
    throw std::runtime_error("there is no display");
  }
}

Surface& Hidden() {
  if (hidden) return *hidden;
  // Otherwise SDL would swallow Ctrl+C, and nobody reads its events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SdlCheck(SDL_VideoInit(kHiddenDriver));
  return *(hidden = new Surface("", 1, 1, SDL_WINDOW_HIDDEN));
}

}  // namespace

void Display::OpenWindow(const std::string& title) try {
  // The click that brings the window to the front counts.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  StartVisibleDriver();
  shown = new Surface(title.c_str(), Screen::Width(), Screen::Height(),
                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(shown->window.get(), kMinWindowWidth, kMinWindowHeight);
  FitScreen();
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("Cannot open a window: {}", error.what()));
}

void Display::CloseWindow() { delete std::exchange(shown, nullptr); }
bool Display::HasWindow() { return shown; }
std::string Display::DriverName() { return shown ? SDL_GetCurrentVideoDriver() : "none"; }
void Display::FitScreen() { shown->painter.FitScreen(); }

Vec2 Display::WindowToScreen(Vec2 point) {
  int width = 0, height = 0;
  SDL_GetWindowSize(shown->window.get(), &width, &height);
  return Vec2(point.x, height - point.y) * Ratio(Screen::Width(), width);
}

void Display::Present(const DrawList& list) { shown->painter.Present(list); }

Picture Display::Capture(const DrawList& list) {
  return (shown ? *shown : Hidden()).painter.Capture(list);
}

}  // namespace moonleaf
