/*
 * Walks a template depth first along its "children" and matches names without their suffix, so
 * that keys which had to differ in a JSON map still count as the same name.
 */
#include "audit/TemplateTree.h"

#include "engine/core/Text.h"

namespace moonleaf::pack::audit {
namespace {

// "Body#2" gives "Body", and a key without # comes back whole.
std::string NameOf(std::string_view key) { return Split(key, '#').front(); }

}  // namespace

void ForEachObject(const Value& object, const std::function<void(const Value&)>& visit) {
  visit(object);
  for (const ValueEntry& child : object["children"].AsMap()) ForEachObject(child.value, visit);
}

// The object itself is never a match. A child's whole subtree is searched before its next sibling,
// so a deep match can come before a shallow one.
std::optional<Value> FindBelow(const Value& object, std::string_view name) {
  for (const ValueEntry& child : object["children"].AsMap()) {
    if (NameOf(child.key.AsString()) == name) return child.value;
    if (auto found = FindBelow(child.value, name)) return found;
  }
  return std::nullopt;
}

void ForEachComponent(const Value& object, std::string_view type,
                      const std::function<void(const Value&)>& visit) {
  for (const ValueEntry& component : object["components"].AsMap()) {
    if (NameOf(component.key.AsString()) == type) visit(component.value);
  }
}

}  // namespace moonleaf::pack::audit
