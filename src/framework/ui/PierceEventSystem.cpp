/*
 * Passes a pointer event on to the objects that a raycast finds under the finger, apart from the
 * event's target. Pass asks Settle for the receivers: those beneath the finger now and, when a
 * press or drag ends, those that heard it start. engaged_ carries the latter from one event to the
 * next.
 */
#include "framework/ui/PierceEventSystem.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/log/Log.h"

namespace moonleaf {

void PierceEventSystem::Pass(PointerAction action, const PointerEvent& event) {
  // Shared by all instances: a receiver may carry a PierceEventSystem too, and Execute would bring
  // the event back into Pass.
  static bool passing = false;
  if (passing) return;
  const std::vector<Ref<SceneObject>> receivers = Settle(action, event);
  passing = true;
  for (const Ref<SceneObject> receiver : receivers) {
    // An earlier receiver may have destroyed this one.
    if (receiver) EventSystem::Execute(*receiver, action, event);
  }
  passing = false;
}

// A finger may lift far from where it pressed. Whoever heard of the start of a press or a drag must
// hear of its end, or would stay held for good.
PierceEventSystem::Objects PierceEventSystem::Settle(PointerAction action,
                                                     const PointerEvent& event) {
  Objects receivers = Beneath(event);
  if (action == Down || action == BeginDrag) engaged_[{event.finger, action}] = receivers;
  if (action != Up && action != EndDrag) return receivers;
  // Extracting drops the entry along with the gesture. If a finger pressed over B and lifts over
  // C, C comes first and B is added; an object in both lists hears once.
  const auto started = engaged_.extract({event.finger, action == Up ? Down : BeginDrag});
  for (const Ref<SceneObject> object : started ? started.mapped() : Objects{}) {
    if (std::ranges::find(receivers, object) == receivers.end()) receivers.push_back(object);
  }
  return receivers;
}

PierceEventSystem::Objects PierceEventSystem::Beneath(const PointerEvent& event) const {
  Objects receivers;
  const Objects hits = EventSystem::RaycastAll(event.position);
  // The target uses up its depth although it is skipped. With PierceNum 2 and the target on top,
  // depth 1 hears, but depth 2 only with the key in its name.
  for (int depth = 0; depth < std::ssize(hits); ++depth) {
    if (hits[depth] == event.target) continue;
    const std::string& name = hits[depth]->Name();
    Log::Trace(name);
    if (PierceNum == kUnlimited || depth < PierceNum || Contains(name, useKey)) {
      receivers.push_back(hits[depth]);
    }
  }
  return receivers;
}

}  // namespace moonleaf
