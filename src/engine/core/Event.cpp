/*
 * Parses a template's handler text into a target, a method and arguments, and later calls that
 * method when the event fires. Reading checks class and method, so mistakes surface at load and
 * not at the first event.
 */
#include "engine/core/Event.h"

namespace moonleaf {

Handler Handler::Read(const Value& value, const Resolver& resolver) {
  ValueList args = value.IsList() ? value.AsList() : ValueList(1, value);
  if (args.empty()) value.Reject("a handler");
  const std::string text = args.front().AsString();
  args.erase(args.begin());

  const std::size_t colon = text.find(':');
  const std::size_t classStart = colon == std::string::npos ? 0 : colon + 1;
  const std::size_t dot = text.rfind('.');
  // In "a.b:Door.Open" the class starts at 4 and the last dot is at 8. A dot found only in the
  // path does not count.
  if (dot == std::string::npos || dot < classStart) Value(text).Reject("\"Class.Method\"");
  const ClassInfo* type = ClassInfo::Find(text.substr(classStart, dot - classStart));
  std::string method = text.substr(dot + 1);
  if (!type || !type->FindMethod(method)) throw ValueError("there is no method " + text);

  const std::string path = text.substr(0, colon == std::string::npos ? 0 : colon);
  Object& target = resolver.FindObject(path, [type](Object& it) { return it.Class().IsA(*type); });
  return {target, std::move(method), std::move(args)};
}

void Handler::Run(const ValueList& eventArgs) const {
  if (!target) return;
  const ClassInfo& type = target->Class();
  // Two event arguments and a method that takes one: only the first is passed. Arguments from the
  // template replace the event's altogether.
  const std::size_t taken = std::min(type.FindMethod(method)->arity, eventArgs.size());
  const std::span<const Value> passed = args.empty() ? std::span(eventArgs).first(taken) : args;
  Guarded([&] { type.Call(method, static_cast<Described*>(target.Get()), passed); });
}

}  // namespace moonleaf
