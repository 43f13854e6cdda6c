// Gives the application empty data and content folders for as long as this object lives.
#pragma once

#include <string_view>

#include "engine/app/Application.h"
#include "support/TempFolder.h"

namespace moonleaf::test {

class TempApplication {
 public:
  TempApplication() {
    Application::Configure({Platform::Linux, folder_ / "data", folder_ / "content"});
  }

  void WriteContent(const Path& name, std::string_view bytes) const {
    WriteFile(Application::ContentFolder() / name, bytes);
  }

 private:
  TempFolder folder_;
};

}  // namespace moonleaf::test
