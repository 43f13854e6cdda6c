// A temporary folder in which outside programs work on files. No shell is involved.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace moonleaf::pack {

using Words = std::vector<std::string>;

class Workbench {
 public:
  Workbench();
  Workbench(const Workbench&) = delete;
  ~Workbench();

  void Put(const std::string& name, std::string_view bytes) const;
  Bytes Take(const std::string& name) const;
  // Returns what the program printed, and throws that when the program fails.
  std::string Run(Words command) const;

 private:
  Path folder_;
};

}  // namespace moonleaf::pack
