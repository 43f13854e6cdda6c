// A signal that a template can wire to methods: a button's click, a trigger's entry. Those handlers
// run first and follow a copy; listeners added at run time do not. A script assigns a function to
// the field, which replaces the listeners.
#pragma once

#include "engine/core/Convert.h"
#include "engine/core/Signal.h"

namespace moonleaf {

struct Handler {
  Ref<Object> target;
  std::string method;
  ValueList args;  // when empty, the method gets as many of the event's arguments as it takes

  // Reads "Class.Method", "path:Class.Method", or a list of that and the arguments.
  static Handler Read(const Value& value, const Resolver& resolver);
  void Run(const ValueList& eventArgs) const;
};

template <class... Args>
class Event : public Signal<Args...> {
 public:
  void operator()(Args... args) const {
    for (const Handler& handler : std::vector(handlers)) handler.Run(ToValues(args...));
    Signal<Args...>::operator()(args...);
  }

  std::vector<Handler> handlers;
};

template <class... Args>
struct Convert<Event<Args...>> {
  static Value To(const Event<Args...>&) { return {}; }
  static void From(const Value& value, Event<Args...>& event, const Resolver* resolver) {
    if (resolver) {
      for (const Value& item : value.AsList())
        event.handlers.push_back(Handler::Read(item, *resolver));
      return;
    }
    auto listener = FromValue<std::function<void(Args...)>>(value);
    event.Clear();
    event.Connect(std::move(listener));
  }
  static void Copy(const Event<Args...>& from, Event<Args...>& to, const Remap& remap) {
    to.handlers = from.handlers;
    for (Handler& handler : to.handlers) handler.target = remap(handler.target.Get());
  }
};

}  // namespace moonleaf
