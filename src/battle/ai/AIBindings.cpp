/*
 * Describes three AI components and the WallDir enum under text names, pairing each name with a
 * member pointer or an enumerator. Nothing here reads the constants: the work is done while they
 * are initialized, before main.
 */
#include "battle/ai/AirAI.h"
#include "battle/ai/GroundAI.h"
#include "battle/ai/TestAI.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// The texts are separate from the enumerators, so renaming one in C++ leaves its text as it was,
// and a new enumerator needs a pair of its own here.
const DescribeEnum<WallDir> kWallDir("WallDir", {{"empty", WallDir::empty},
                                                 {"upleft", WallDir::upleft},
                                                 {"upright", WallDir::upright},
                                                 {"downleft", WallDir::downleft},
                                                 {"downright", WallDir::downright},
                                                 {"leftup", WallDir::leftup},
                                                 {"leftdown", WallDir::leftdown},
                                                 {"rightup", WallDir::rightup},
                                                 {"rightdown", WallDir::rightdown}});

const auto kGround = Describe<GroundAI, Component>("GroundAI")
                         .Field("isWall", &GroundAI::isWall)
                         .Field("isClimbWallMode", &GroundAI::isClimbWallMode)
                         .Field("firstDir", &GroundAI::firstDir);

// Just the listed members get a name; another member of AirAI needs its own Field call.
const auto kAir = Describe<AirAI, Component>("AirAI")
                      .Field("nextWayPointDis", &AirAI::nextWayPointDis)
                      .Field("speedRate", &AirAI::speedRate)
                      .Field("atkPoint", &AirAI::atkPoint)
                      .Field("atkEndPoint", &AirAI::atkEndPoint)
                      .Field("atkHeightPoint", &AirAI::atkHeightPoint);

// With no Field calls, this gives TestAI its name and its base, Component, and nothing more.
const auto kTest = Describe<TestAI, Component>("TestAI");

}  // namespace
}  // namespace moonleaf
