// Every map, each played as the one room that its chapter draws.
#include <cstdio>

#include "battle/ai/MonsterAI.h"
#include "battle/combat/CombatTypes.h"
#include "battle/scene/BioWave.h"
#include "battle/scene/GroundSites.h"
#include "engine/physics/Physics.h"
#include "support/Run.h"
#include "support/Tables.h"

namespace moonleaf::test {
namespace {

constexpr int kScanPixels = 10;
constexpr float kFloorDepth = 10;

struct MapOfChapter {
  std::string name;
  int group;
  int chapter;
};

std::vector<MapOfChapter> AllMaps() {
  std::vector<MapOfChapter> maps;
  for (const MapGroupSetting& group : MapGroupSettings::GetAll()) {
    for (const std::string& name : Split(group.Prefab, '|')) {
      int chapter = 0;
      int number = 0;
      if (std::sscanf(name.c_str(), "Map%d_%d", &chapter, &number) == 2) {
        maps.push_back({name, group.GroupId, chapter});
      }
    }
  }
  return maps;
}

class RoomsTest : public RunFixture {
 protected:
  static void EnterAlone(const MapOfChapter& map) {
    Leave();  // whose room still reads the rows that are replaced here
    const std::string groups = fmt::format("{0}-{0}#10", map.group);
    SetTable<GameLevelsSettings>({"Id", "Chapter", "Number", "Type", "MapGroup", "HpDifficulty"},
                                 {{"1", std::to_string(map.chapter), "1", "2", groups, "100"}});
    Globals::ClearGameSceneHistory(true);
    Enter(map.chapter);
    ASSERT_TRUE(RunUntil([] { return Scene().room.isLoadedMap; }));
    ASSERT_EQ(Scene().room.map->Name(), map.name);
  }

  static const Collider* FloorUnder(Vec2 place) {
    return Physics::Cast(Sweep::Ray(place, kDown, kFloorDepth), Scene().room.sel).collider.Get();
  }

  // By the hero's own test of sight, from a place where it can stand off the monster's floor.
  static bool CanBeShot(const Monster& monster, const std::vector<PosInfo>& sites) {
    const Vec2 place = monster.GetPos();
    const Collider* floor = FloorUnder(place);
    return std::ranges::any_of(sites, [&](const PosInfo& site) {
      return FloorUnder(site.pos) != floor &&
             !Physics::CastThroughPlatforms(Sweep::Line(site.pos, place), Scene().room.sel);
    });
  }
};

// A walker that never moves and stands where only its own floor can see it is the last of its
// room for any player who does not climb up to it: its shots and the hero's strike that floor.
TEST_F(RoomsTest, AWalkerThatNeverMovesCanBeShotFromBeyondItsFloor) {
  const std::vector<MapOfChapter> maps = AllMaps();
  ASSERT_GT(maps.size(), 30u);
  for (const MapOfChapter& map : maps) {
    EnterAlone(map);
    const std::vector<PosInfo> sites = Scene().sites.ScanGroundSite(Hero(), kScanPixels);
    for (const Ref<SceneObject>& wave : Scene().room.bioWave->wave) {
      for (const Monster* monster : wave->GetAllBelow<Monster>(true)) {
        const BioSetting& row = *monster->config;
        if (row.MoveMode != MoveMode::kStay ||
            row.PlatformType != static_cast<int>(PlatformType::ground))
          continue;
        EXPECT_TRUE(CanBeShot(*monster, sites)) << map.name << ", " << monster->Owner().Name();
      }
    }
  }
}

}  // namespace
}  // namespace moonleaf::test
