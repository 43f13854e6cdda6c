/*
 * Runs the server's scripts inside the game and presents them as a Transport. The constructor
 * loads the entry script and obtains its message handler; Send calls that handler directly, and
 * whatever the scripts send is collected until Receive takes it.
 */
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Convert.h"
#include "engine/core/EngineLog.h"
#include "engine/script/LuaState.h"
#include "framework/net/Transport.h"

namespace moonleaf {
namespace {

constexpr const char* kEntryScript = "Main";
constexpr const char* kScriptFolders[] = {"Server/", "Lua/"};

Value FirstOf(const ValueList& results) { return results.empty() ? Value() : results.front(); }

Value ExpectFunction(Value value) {
  if (value.IsFunction()) return value;
  throw std::runtime_error("Server/Main must return a function that returns the message handler");
}

class EmbeddedServer : public Transport {
 public:
  explicit EmbeddedServer(Network::ScriptReader readScript) : readScript_(std::move(readScript)) {
    const std::function import = [this](const std::string& name) { return Import(name); };
    // A missing payload becomes an empty one. ToBytes throws for a type outside 1 to 65535, so
    // such an answer is never queued.
    const std::function send = [this](int type, std::optional<Bytes> payload) {
      answers_.push_back(NetMessage{type, payload.value_or("")}.ToBytes());
    };
    lua_.AddBuiltInModules();
    lua_.SetGlobal("import", ToValue(import));
    // Two steps: Main returns a function, and calling that with send must return the handler.
    handler_ = ExpectFunction(FirstOf(ExpectFunction(Import(kEntryScript)).Call({ToValue(send)})));
  }

  bool Send(const Bytes& bytes) override {
    bool handled = false;
    Guarded([&] {
      const NetMessage message = NetMessage::Parse(bytes).value();
      handler_.Call({message.type, message.payload});
      // Reached only if the bytes parsed and the handler returned normally; otherwise Send reports
      // false.
      handled = true;
    });
    return handled;
  }

  std::vector<Bytes> Receive() override { return std::exchange(answers_, {}); }

 private:
  Value Import(const std::string& name) {
    if (const auto known = imported_.find(name); known != imported_.end()) return known->second;
    // The order matters: a name found under Server/ hides the same name under Lua/. The result is
    // remembered by bare name, so a later import does not run the script again.
    for (const char* folder : kScriptFolders) {
      const std::string path = folder + name;
      if (const auto chunk = readScript_ ? readScript_(path) : std::nullopt) {
        return imported_[name] = FirstOf(lua_.Run(*chunk, path));
      }
    }
    throw std::runtime_error("The server has no script " + name);
  }

  Network::ScriptReader readScript_;
  std::map<std::string, Value> imported_;
  std::vector<Bytes> answers_;
  Value handler_;
  LuaState lua_;  // last, since its finalisers may still send or import
};

}  // namespace

std::unique_ptr<Transport> StartEmbeddedServer(const Network::ScriptReader& readScript) {
  return std::make_unique<EmbeddedServer>(readScript);
}

}  // namespace moonleaf
