// Gives running components their start and their turn in each phase of a frame.
#pragma once

#include "engine/scene/Component.h"

namespace moonleaf {

class Schedule {
 public:
  // Starts the newcomers, then gives everybody a turn. Who is enabled meanwhile waits for the next
  // phase.
  static void Run(Phase phase);
  static void StartNewcomers();

 private:
  friend class Component;

  static void Enlist(Component& component);
  static void Delist(Component& component);
  // For good: the component has no use for the phase.
  static void Excuse(Component& component, Phase phase);
  static void Leave(Component& component, int phase);
  static void CloseGaps(int phase);
};

}  // namespace moonleaf
