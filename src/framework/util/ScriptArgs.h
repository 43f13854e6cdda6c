// A script's values as the arguments of a composite format.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Value.h"

namespace moonleaf {

class ScriptArgs {
 public:
  explicit ScriptArgs(const ValueList& values) {
    for (const Value& value : values) args_.push_back(ArgOf(value));
  }
  ScriptArgs(const ScriptArgs&) = delete;

  std::span<const FormatArg> List() const { return args_; }

 private:
  FormatArg ArgOf(const Value& value) {
    if (value.Is<std::int64_t>()) return value.AsInt();
    if (value.Is<double>()) return value.AsNumber();
    return texts_.emplace_back(value.ToString());
  }

  std::deque<std::string> texts_;  // the arguments point into these
  std::vector<FormatArg> args_;
};

}  // namespace moonleaf
