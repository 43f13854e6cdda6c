/*
 * Replaces placeholders by walking a value recursively through lists and maps and rebuilding them
 * on the way. Only texts with a "$" are parsed; keys and other values stay as they are.
 */
#include "kinds/Variables.h"

#include <regex>

#include "engine/core/Parse.h"

namespace moonleaf::pack {
namespace {

Value Lookup(const Value& variables, const std::string& name) {
  const Value value = variables[name];
  if (value.IsNil()) throw ValueError("there is no variable \"" + name + "\"");
  return value;
}

Value Filled(const std::string& text, const Value& variables) {
  static const std::regex kSum(R"(\$(\w+)(?:\*(-?[\d.]+))?([+-][\d.]+)?)");
  static const std::regex kName(R"(\$(\w+))");
  std::smatch match;
  // The whole text must match here, which is what lets a lone "$name" keep the kind of its value
  // instead of turning into text.
  if (std::regex_match(text, match, kSum)) {
    const Value value = Lookup(variables, match[1]);
    if (!match[2].matched && !match[3].matched) return value;
    // A missing factor counts as 1 and a missing term as 0. With a width of 4, "$width*0.5-1"
    // gives 1.
    return value.AsNumber() * ParseDouble(match.str(2)).value_or(1) +
           ParseDouble(match.str(3)).value_or(0);
  }
  std::string filled;
  std::string rest = text;
  // Only what follows a match is searched again, so a "$" inside a variable's value is not
  // expanded.
  for (; std::regex_search(rest, match, kName); rest = match.suffix().str()) {
    filled += match.prefix().str() + Lookup(variables, match[1]).ToString();
  }
  return filled + rest;
}

}  // namespace

Value WithVariables(const Value& value, const Value& variables) {
  if (value.IsList()) {
    ValueList items = value.AsList();
    for (Value& item : items) item = WithVariables(item, variables);
    return Value(std::move(items));
  }
  if (value.IsMap()) {
    ValueMap members = value.AsMap();
    for (ValueEntry& member : members) {
      member.value =
          Within(member.key.AsString(), [&] { return WithVariables(member.value, variables); });
    }
    return Value(std::move(members));
  }
  const bool hasVariable = value.IsString() && value.AsString().find('$') != std::string::npos;
  return hasVariable ? Filled(value.AsString(), variables) : value;
}

}  // namespace moonleaf::pack
