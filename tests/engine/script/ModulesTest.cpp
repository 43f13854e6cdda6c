/*
 * Hands three Lua test scripts to the suite support, each as its own suite.
 */
#include "support/LuaSuite.h"

namespace moonleaf {
namespace {

const test::LuaSuite kCrypt("engine/script/CryptTest.lua");
const test::LuaSuite kJson("engine/script/RapidJsonTest.lua");
const test::LuaSuite kSproto("engine/script/SprotoTest.lua");

}  // namespace
}  // namespace moonleaf
