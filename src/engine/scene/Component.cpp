/*
 * Moves a component through its life: created once its object is active, then enabled and disabled
 * as the switches change, and finally destroyed. Refresh compares the wanted state with the
 * current one and calls the hooks for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/World.h"

namespace moonleaf {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Refresh();
}

void Component::Remove() { World::DestroyLater(*this, 0); }

void Component::RemoveNow() {
  if (removing_) return;
  // Set first, so that Refresh disables the component before Finish destroys it, and a hook that
  // calls back in returns at once.
  removing_ = true;
  Refresh();
  Finish();
  Retire();
  owner_->Release(*this);
}

TaskHandle Component::StartTask(Task task) {
  if (removing_ || !owner_->ActiveInScene()) return {};
  return Tasks::Start(*this, std::move(task));
}

void Component::OnStep() { Schedule::Excuse(*this, Phase::Step); }
void Component::OnUpdate() { Schedule::Excuse(*this, Phase::Update); }
void Component::OnAnimate() { Schedule::Excuse(*this, Phase::Animate); }
void Component::OnLateUpdate() { Schedule::Excuse(*this, Phase::LateUpdate); }

// Any hook may flip the switches again, so each test reads them anew.
void Component::Refresh() {
  if (!created_ && !removing_ && owner_->ActiveInScene()) {
    created_ = true;
    Guarded([this] { OnCreate(); });
  }
  const bool shouldRun = enabled_ && !removing_ && owner_->ActiveInScene();
  if (shouldRun == running_) return;
  // Recorded before the hook runs, so a nested Refresh does not repeat it.
  running_ = shouldRun;
  if (running_) {
    Schedule::Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Schedule::Delist(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::Finish() {
  removing_ = true;
  // Clearing the flag first means OnDestroy runs once, and only after OnCreate.
  if (std::exchange(created_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace moonleaf
