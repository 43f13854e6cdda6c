/*
 * Registers Game with the engine as a component, under the name "Game".
 */
#include "engine/core/Describe.h"
#include "framework/app/Game.h"

namespace moonleaf {
namespace {

const auto kGame = Describe<Game, Component>("Game");

}  // namespace
}  // namespace moonleaf
