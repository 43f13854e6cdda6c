/*
 * Destroys objects on request and announces their end and that of the application.
 */
#include "framework/util/ZBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"

namespace moonleaf {

void ZBehaviour::Delete(float time) {
  if (!isApplicationQuited_) Owner().Destroy(time);
}

void ZBehaviour::OnQuit() {
  // The flag is shared, so only the first behaviour to get here logs and raises the event.
  if (std::exchange(isApplicationQuited_, true)) return;
  Log::Info("The application quits");
  ApplicationQuitEvent();
}

void ZBehaviour::OnDestroy() {
  // Set first, so handlers already see IsDestroyed as true.
  isDestroyed_ = true;
  DestroyEvent();
  StaticDestroyEvent(this);
}

}  // namespace moonleaf
