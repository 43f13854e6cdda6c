// Ownership and error checks for SDL's objects. Only for the .cpp files that call SDL.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace moonleaf {

template <auto Release>
struct SdlRelease {
  void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using SdlOwned = std::unique_ptr<T, SdlRelease<Release>>;

// Both throw SDL's own message when a call has failed.
inline void SdlCheck(int status) {
  if (status < 0) throw std::runtime_error(SDL_GetError());
}

template <class T>
T* SdlChecked(T* object) {
  SdlCheck(object ? 0 : -1);
  return object;
}

// SDL keeps an error text for each thread, and frees it only for threads of its own. Work on other
// threads that calls SDL holds one of these while it runs.
struct SdlThreadCleanup {
  SdlThreadCleanup() = default;
  SdlThreadCleanup(const SdlThreadCleanup&) = delete;
  SdlThreadCleanup& operator=(const SdlThreadCleanup&) = delete;
  ~SdlThreadCleanup() { SDL_TLSCleanup(); }
};

}  // namespace moonleaf
