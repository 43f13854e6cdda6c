/*
 * Registers the drops by name, each under its base, so that `flySpeed` is listed once, for
 * `PickUp`. Run-time flags and actions are left out.
 */
#include "battle/world/DropCoin.h"
#include "battle/world/DropLove.h"
#include "battle/world/DropScore.h"
#include "engine/core/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace moonleaf {
namespace {

const auto kPickUp = Describe<PickUp, Component>("PickUp").Field("flySpeed", &PickUp::flySpeed);

// Adds no field of its own, but must be described for `DropProp` to build on it.
const auto kDropCoin = Describe<DropCoin, PickUp>("DropCoin");

const auto kDropProp = Describe<DropProp, DropCoin>("DropProp")
                           .Field("board", &DropProp::board)
                           .Field("ico", &DropProp::ico)
                           .Field("text", &DropProp::text);

const auto kDropLove = Describe<DropLove, PickUp>("DropLove");

const auto kDropScore = Describe<DropScore, PickUp>("DropScore").Field("delay", &DropScore::delay);

}  // namespace
}  // namespace moonleaf
