// In the scene's template each collaborator has a block of its own. The fields of that block, and
// the methods that its buttons call, are described beside the collaborator.
#include "battle/hud/ParticleManager.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Hud.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Offers.h"
#include "battle/scene/PauseMenu.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "battle/scene/Room.h"
#include "battle/scene/Seal.h"
#include "battle/scene/Tutorial.h"
#include "battle/scene/Ultimate.h"
#include "engine/core/Describe.h"
#include "framework/util/SceneObjectPoolManager.h"

namespace moonleaf {
namespace {

// Built during static initialization, before any scene loads. The names in quotes are the keys
// under which the scene's template stores its data, so renaming one means changing the template
// too. The two Ref fields are bound by member pointer, but C++ has no pointers to reference
// members, so the collaborators go through lambdas. Their `auto&` return type matters: it hands
// out the collaborator that the scene owns, where a plain `auto` would try to copy it, which
// Collaborator forbids. The run, maps, sites, clearing, portal, skills and characters have no
// block here, so the template cannot set their fields through this description.
const auto kGameScene =
    Describe<GameScene, Component>("GameScene")
        .Field("particleMgr", &GameScene::particleMgr)
        .Field("poolMgr", &GameScene::poolMgr)
        .Field(
            "room", [](GameScene& scene) -> auto& { return scene.room; })
        .Field(
            "loot", [](GameScene& scene) -> auto& { return scene.loot; })
        .Field(
            "level", [](GameScene& scene) -> auto& { return scene.level; })
        .Field(
            "offers", [](GameScene& scene) -> auto& { return scene.offers; })
        .Field(
            "seal", [](GameScene& scene) -> auto& { return scene.seal; })
        .Field(
            "ultimate", [](GameScene& scene) -> auto& { return scene.ultimate; })
        .Field(
            "arena", [](GameScene& scene) -> auto& { return scene.arena; })
        .Field(
            "revive", [](GameScene& scene) -> auto& { return scene.revive; })
        .Field(
            "results", [](GameScene& scene) -> auto& { return scene.results; })
        .Field(
            "pause", [](GameScene& scene) -> auto& { return scene.pause; })
        .Field(
            "screen", [](GameScene& scene) -> auto& { return scene.screen; })
        .Field(
            "tutorial", [](GameScene& scene) -> auto& { return scene.tutorial; })
        .Field(
            "hud", [](GameScene& scene) -> auto& { return scene.hud; })
        .Method("IsCloseControl", &GameScene::IsCloseControl);

}  // namespace
}  // namespace moonleaf
