#include "engine/core/Describe.h"
#include "framework/lua/LuaTimer.h"

namespace moonleaf {
namespace {

const auto kLuaTimer = Describe<LuaTimer>("LuaTimer")
                           .StaticProperty("timerCount", &LuaTimer::timerCount)
                           .Static("InitTimer", &LuaTimer::InitTimer)
                           .Static("OpenTimer", &LuaTimer::OpenTimer)
                           .Static("CloseTimer", &LuaTimer::CloseTimer)
                           .Static("Update", &LuaTimer::Update);

}  // namespace
}  // namespace moonleaf
