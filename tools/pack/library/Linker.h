// Makes the bundle files and loads them all as the game would. That checks every field against its
// class and every name against what exists, and shows which bundles each one needs.
#pragma once

#include "Project.h"

namespace moonleaf::pack {

struct LinkedBundles {
  std::map<std::string, Bytes> bundles;
  Bytes manifest;
};

// Faults go to the project's errors.
LinkedBundles Link(Project& project);

}  // namespace moonleaf::pack
