// Lays the packed content out for the game and for a download server.
//
// Every platform looks for its bundles in Bundles/<platform>/ and for a manifest and a version file
// of its own name. The bundles are the same for all, so one folder holds them and the others link
// to it.
#pragma once

#include "Tree.h"

namespace moonleaf::pack {

struct Release {
  // Both maps go from paths to contents; the bundles' paths are below a platform's folder.
  Release(const std::map<std::string, Bytes>& files, const std::map<std::string, Bytes>& bundles,
          const Bytes& manifest);

  Tree game;
  Tree server;
};

}  // namespace moonleaf::pack
