/*
 * Ties the hazards and decorations to text names, listing for each type its base and the public
 * fields that can be reached by name. The constants are set up with the program's other statics,
 * in the order written here. The engine headers supply types that the component headers only
 * declare.
 */
#include "battle/world/Decorations.h"
#include "battle/world/SnowBall.h"
#include "battle/world/SpiderBg.h"
#include "battle/world/Wind.h"
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"

namespace moonleaf {
namespace {

// Stands before the two types that name it as their base, so it is described first. `bomb` is left
// out, being an action that code has to supply.
const auto kRollingHazard = Describe<RollingHazard, Component>("RollingHazard")
                                .Field("c2d", &RollingHazard::c2d)
                                .Field("wallPass", &RollingHazard::wallPass)
                                .Field("isOnceFloorByWall", &RollingHazard::isOnceFloorByWall)
                                .Field("effByBio", &RollingHazard::effByBio)
                                .Field("effByEnv", &RollingHazard::effByEnv)
                                .Field("effByEveryClearEnv", &RollingHazard::effByEveryClearEnv)
                                .Field("effByClearEnv", &RollingHazard::effByClearEnv);

const auto kWind =
    Describe<Wind, RollingHazard>("Wind").Field("land", &Wind::land).Field("speed", &Wind::speed);

// `isBomb` is running state rather than a setting, so it is not listed. The wall and effect fields
// come with the base.
const auto kSnowBall = Describe<SnowBall, RollingHazard>("SnowBall")
                           .Field("rb", &SnowBall::rb)
                           .Field("display", &SnowBall::display)
                           .Field("rollSpeed", &SnowBall::rollSpeed)
                           .Field("hurtParm", &SnowBall::hurtParm);

const auto kMapRoot =
    Describe<MapRoot, Component>("MapRoot").Field("eliteOnly", &MapRoot::eliteOnly);

const auto kLoopImg = Describe<LoopImg, Component>("LoopImg")
                          .Field("rollSpeed", &LoopImg::rollSpeed)
                          .Field("isLeft", &LoopImg::isLeft)
                          .Field("width", &LoopImg::width);

// Has no fields: it works from its parent's position alone.
const auto kGroundMark = Describe<GroundMark, Component>("GroundMark");

const auto kSpiderBg = Describe<SpiderBg, Component>("SpiderBg")
                           .Field("box", &SpiderBg::box)
                           .Field("Spider", &SpiderBg::Spider);

}  // namespace
}  // namespace moonleaf
