// The framework's component base: it knows whether it has been destroyed, and whether the
// application has quit.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class ZBehaviour : public Component {
 public:
  static bool IsApplicationQuited() { return isApplicationQuited_; }

  // Only stored; it scales nothing.
  virtual float TimeScale() const { return timeScale_; }
  virtual void SetTimeScale(float scale) { timeScale_ = scale; }

  // Destroys the whole object after so many seconds, unless the application has quit.
  virtual void Delete(float time = 0);
  virtual void DeleteSelf() { Remove(); }
  bool IsDestroyed() const { return isDestroyed_; }

  // An override calls this too.
  void OnQuit() override;

  static inline Event<> ApplicationQuitEvent;
  static inline Event<Ref<ZBehaviour>> StaticDestroyEvent;
  Event<> DestroyEvent;

 protected:
  // An override calls this too.
  void OnDestroy() override;

 private:
  static inline bool isApplicationQuited_ = false;
  float timeScale_ = 1;
  bool isDestroyed_ = false;
};

}  // namespace moonleaf
