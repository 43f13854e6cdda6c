// What the desktop's stand-ins for a phone's services have in common.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace moonleaf::StandIn {

// How a stand-in answers. Tests choose.
enum class Outcome { Succeed, Fail, Stall };

struct Choice {
  std::string name;  // of the button's object
  std::string label;
  Action action;
};

// Covers the game with a plainly labelled panel, the object "StandIn", until a choice is made.
void Ask(const std::string& title, const std::string& text, std::vector<Choice> choices);

// Runs the action in the next frame, since a phone never answers from inside the call.
void Later(Action action);

}  // namespace moonleaf::StandIn
