// Lets the pointer events that reach its object fall through to the other objects under the finger.
// An event that has fallen through is not passed on a second time.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace moonleaf {

class PierceEventSystem final : public Component,
                                public PressHandler,
                                public ClickHandler,
                                public DragHandler {
 public:
  static constexpr std::string_view useKey = "PierceEvent";
  static constexpr int kUnlimited = -1;

  // From this depth on, the topmost hit being 0, only objects with `useKey` in their name hear.
  int PierceNum = kUnlimited;

 private:
  using enum PointerAction;
  using Objects = std::vector<Ref<SceneObject>>;

  void OnPointerDown(const PointerEvent& event) override { Pass(Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Pass(Up, event); }
  void OnPointerClick(const PointerEvent& event) override { Pass(Click, event); }
  void OnBeginDrag(const PointerEvent& event) override { Pass(BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Pass(Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Pass(EndDrag, event); }

  void Pass(PointerAction action, const PointerEvent& event);
  Objects Settle(PointerAction action, const PointerEvent& event);
  Objects Beneath(const PointerEvent& event) const;

  std::map<std::pair<int, PointerAction>, Objects> engaged_;  // by finger, and what it began
};

}  // namespace moonleaf
