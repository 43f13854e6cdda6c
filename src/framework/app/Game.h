// The entry of this game, which wires its parts together.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Bytes.h"
#include "framework/app/ZSGame.h"
#include "interface/telemetry/ErrorCollector.h"

namespace moonleaf {

class Game : public ZSGame {
 public:
  // Loads the start scene; start-up then takes the next few frames. The options must have been
  // applied. Throws one line for the player when the game cannot start.
  static void Launch();

  // The compiled script at a content path without extension, for the server's Lua state.
  static std::optional<Bytes> ReadServerScript(const std::string& path);

  Task OnBeforeInit() override;
  Task OnGameStart() override;

 private:
  std::vector<IModuleInitable*> CreateModules() override;
  void OnUpdate() override;

  void HandOverManagers() const;

  std::optional<ErrorCollector> errorCollector_;
};

}  // namespace moonleaf
