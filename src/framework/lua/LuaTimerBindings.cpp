/*
 * Registers LuaTimer with the script layer while static objects are initialised, so nothing here
 * has to be called. The state getters are registered as properties, some under names that differ
 * from the C++ ones: timerId stands for the periods, timerTime for the seconds left.
 */
#include "engine/core/Describe.h"
#include "framework/lua/LuaTimer.h"

namespace moonleaf {
namespace {

const auto kLuaTimer = Describe<LuaTimer>("LuaTimer")
                           .StaticProperty("timerCount", &LuaTimer::timerCount)
                           .StaticProperty("inited", &LuaTimer::IsInited)
                           .StaticProperty("timerId", &LuaTimer::Periods)
                           .StaticProperty("timerTime", &LuaTimer::SecondsLeft)
                           .StaticProperty("tick", &LuaTimer::Gathered)
                           .StaticProperty("shorttick", &LuaTimer::GatheredShort)
                           .Static("InitTimer", &LuaTimer::InitTimer)
                           .Static("OpenTimer", &LuaTimer::OpenTimer)
                           .Static("CloseTimer", &LuaTimer::CloseTimer)
                           .Static("Update", &LuaTimer::Update);

}  // namespace
}  // namespace moonleaf
