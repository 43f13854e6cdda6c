/*
 * Dispatch takes the touches, the wheel and the mouse of a frame and turns them into handler
 * calls. Each touch goes through Follow, which starts, moves or ends the press kept for its
 * finger. A press fixes its receivers when the finger lands, by walking up from the topmost object
 * hit, and later events go to those receivers wherever the finger moves. All state is static, so
 * it is shared by every EventSystem component.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "engine/core/EngineLog.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace moonleaf {
namespace {

using enum PointerAction;

// Scaled by Canvas::ScreenScale when used: at a scale of 2 a finger must travel 20 screen pixels.
constexpr float kDragThreshold = 10;  // design pixels

// A finger that is down, and the objects whose handlers it has engaged.
struct Press {
  // `pressPosition` stays where the finger landed; Follow updates only `position`.
  PointerEvent event;
  // Gets Down and a single Up; emptied if another object takes over with a drag.
  Ref<SceneObject> pressed;
  // Emptied when a drag starts, so a drag does not end in a click.
  Ref<SceneObject> clicked;
  Ref<SceneObject> dragged;
  bool waitsForThreshold = true;
  bool dragging = false;
};

// Keyed by finger. A finger that landed on nothing has no entry, and its later touches are
// ignored.
std::map<int, Press> presses;
Ref<SceneObject> hovered;
std::optional<Vec2> hoverPoint;
bool switchedOff = false;

// Calls `use` with the member function that handles the action.
template <class Use>
auto WithHook(PointerAction action, Use use) {
  switch (action) {
    case Down:
      return use(&PressHandler::OnPointerDown);
    case Up:
      return use(&PressHandler::OnPointerUp);
    case Click:
      return use(&ClickHandler::OnPointerClick);
    case Catch:
      return use(&DragHandler::OnCatch);
    case BeginDrag:
      return use(&DragHandler::OnBeginDrag);
    case Drag:
      return use(&DragHandler::OnDrag);
    case EndDrag:
      return use(&DragHandler::OnEndDrag);
    case Wheel:
      return use(&WheelHandler::OnWheel);
    case Enter:
      return use(&HoverHandler::OnPointerEnter);
    case Exit:
      break;
  }
  return use(&HoverHandler::OnPointerExit);
}

template <class Handler>
using Hook = void (Handler::*)(const PointerEvent&);

// The handler interfaces are not derived from Component, so this is a cast across the object,
// which only dynamic_cast can do.
template <class Handler>
Handler* AsRunning(Component* component) {
  return component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

void Send(Ref<SceneObject> object, PointerAction action, const PointerEvent& event) {
  if (object) EventSystem::Execute(*object, action, event);
}

void Begin(const Touch& touch) {
  SceneObject* target = switchedOff ? nullptr : EventSystem::HitAt(touch.position);
  if (!target) return;
  Press& press =
      presses[touch.finger] = {{touch.finger, touch.position, touch.position, {}, target},
                               EventSystem::HandlerOf(target, Down),
                               EventSystem::HandlerOf(target, Click),
                               EventSystem::HandlerOf(target, Drag)};
  // An eager handler is kept only if its own object also takes the press.
  if (press.dragged)
    press.waitsForThreshold = press.dragged->Get<DragHandler>()->UsesDragThreshold();
  // Such an eager handler would take every tap from the controls within it.
  if (!press.waitsForThreshold && press.dragged != press.pressed) press.dragged = nullptr;
  // Catch comes before Down and is sent even if no drag follows, so a drag handler learns of the
  // finger at once.
  Send(press.dragged, Catch, press.event);
  Send(press.pressed, Down, press.event);
}

void StartDrag(Press& press) {
  press.dragging = true;
  press.clicked = nullptr;
  // If another object was pressed, its press ends here; the exchange keeps End from sending a
  // second Up. If the same object is dragged, its Up waits for the finger to lift.
  if (press.pressed != press.dragged) Send(std::exchange(press.pressed, nullptr), Up, press.event);
  Send(press.dragged, BeginDrag, press.event);
}

void Move(Press& press) {
  if (!press.dragged) return;
  // Without a threshold the first move starts the drag, whatever its distance. The move that
  // starts a drag sends BeginDrag and then Drag.
  const float threshold = press.waitsForThreshold ? kDragThreshold * Canvas::ScreenScale() : 0;
  const float distance = Distance(press.event.pressPosition, press.event.position);
  if (!press.dragging && distance >= threshold) StartDrag(press);
  if (press.dragging) Send(press.dragged, Drag, press.event);
}

void End(const Press& press) {
  // Looked up before any handler runs, since OnPointerUp may move or remove objects. A click needs
  // the finger to lift over the same click handler it landed on, not necessarily the same child.
  const SceneObject* under =
      EventSystem::HandlerOf(EventSystem::HitAt(press.event.position), Click);
  Send(press.pressed, Up, press.event);
  if (press.clicked.Get() == under) Send(press.clicked, Click, press.event);
  if (press.dragging) Send(press.dragged, EndDrag, press.event);
}

void Follow(const Touch& touch) {
  if (touch.phase == Touch::Phase::Down) return Begin(touch);
  const auto found = presses.find(touch.finger);
  if (found == presses.end()) return;
  found->second.event.position = touch.position;
  if (touch.phase == Touch::Phase::Move) return Move(found->second);
  // Any phase but Down and Move ends the press. It leaves the map before its handlers run, so they
  // find no trace of it.
  End(presses.extract(found).mapped());
}

void Turn(const WheelTurn& turn) {
  SceneObject* target = EventSystem::HitAt(turn.position);
  const PointerEvent event{Input::kMouseFinger, turn.position, turn.position, turn.notches, target};
  Send(EventSystem::HandlerOf(target, Wheel), Wheel, event);
}

void Hover(Vec2 point) {
  SceneObject* target = EventSystem::HitAt(point);
  // Compares handlers, not targets: moving between two children of one hover handler sends
  // nothing. `hovered` is already updated when Exit goes out.
  const Ref<SceneObject> before = std::exchange(hovered, EventSystem::HandlerOf(target, Enter));
  if (before == hovered) return;
  const PointerEvent event{Input::kMouseFinger, point, point, {}, target};
  Send(before, Exit, event);
  Send(hovered, Enter, event);
}

}  // namespace

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vec2 point) {
  std::vector<Ref<SceneObject>> hits;
  for (Canvas* canvas : Canvas::FrontToBack()) canvas->Raycast(point, hits);
  return hits;
}

SceneObject* EventSystem::HitAt(Vec2 point) {
  const std::vector<Ref<SceneObject>> hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front().Get();
}

Vec2 EventSystem::ScreenPointOf(const SceneObject& object) {
  const RectTransform* rect = object.Get<RectTransform>();
  return Canvas::ViewOf(object).Point(rect ? rect->WorldCenter() : object.Position());
}

// Climbs the parents until one handles the action, so a touch on a label inside a button reaches
// the button. Actions of one interface give the same answer, as with Down and Up.
SceneObject* EventSystem::HandlerOf(SceneObject* object, PointerAction action) {
  if (!object) return nullptr;
  const bool handles = WithHook(action, [&]<class Handler>(Hook<Handler>) {
    return std::ranges::any_of(object->GetAll<Component>(), AsRunning<Handler>);
  });
  return handles ? object : HandlerOf(object->Parent(), action);
}

void EventSystem::Execute(SceneObject& object, PointerAction action, const PointerEvent& event) {
  WithHook(action, [&]<class Handler>(Hook<Handler> hook) {
    for (Component* component : object.GetAll<Component>()) {
      // Whether a component runs is checked just before its call, so one that an earlier handler
      // disabled is skipped.
      if (auto* handler = AsRunning<Handler>(component)) Guarded([&] { (handler->*hook)(event); });
    }
  });
}

void EventSystem::Dispatch() {
  for (const Touch& touch : Input::Touches()) Follow(touch);
  // The switch holds back new presses and the wheel. Presses already down are followed to their
  // end, and hovering goes on.
  if (const auto turn = Input::Wheel(); turn && !switchedOff) Turn(*turn);
  const bool moved = std::exchange(hoverPoint, Input::Mouse()) != Input::Mouse();
  // Hovering is worked out again only when the mouse moved, or when a touch or the wheel may have
  // changed what lies beneath it.
  if (hoverPoint && (moved || !Input::Touches().empty() || Input::Wheel())) Hover(*hoverPoint);
}

void EventSystem::OnEnable() { switchedOff = false; }
void EventSystem::OnDisable() { switchedOff = true; }
// Without this, destroying a disabled component would leave presses blocked.
void EventSystem::OnDestroy() { switchedOff = false; }

}  // namespace moonleaf
