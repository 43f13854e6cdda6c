// The searches of flyers and teleporters, in a maze and in every room of the content. The figure is
// the slowest.

#include <fmt/format.h>

#include "Bench.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/GroundSites.h"
#include "battle/scene/MapChoice.h"
#include "battle/scene/Room.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"
#include "support/Frames.h"
#include "support/HeadlessGame.h"

namespace moonleaf::bench {
namespace {

constexpr int kColumnPixels = 10;

// Takes the fastest of the passes, so that one interrupted by the system does not set the figure.
// Main lets no count below 1 through, so the starting value is always replaced.
template <class Work>
double BestMilliseconds(int count, Work work) {
  double best = kMaxFloat;
  for (int i = 0; i < count; ++i) best = std::min(best, Microseconds(work) / 1000);
  return best;
}

// 30 x 14, with walls that force a route to wind from end to end.
double MeasureMaze(int count) {
  SceneObject& maze = SceneObject::Create("maze");
  for (int i = 0; i < 40; ++i) {
    SceneObject& object = SceneObject::Create("land", &maze);
    // Walls come at i = 4, 12, 20, 28 and 36. Those at y = 1 reach from -5 to 7 and leave a gap at
    // the bottom of the area; those at y = -1 reach from -7 to 5 and leave one at the top. The
    // gaps alternate, so the route goes down and up in turn. The other 35 objects are thin ledges.
    const bool isWall = i % 8 == 4;
    object.SetPosition(
        {-14.5f + 0.74f * i, isWall ? (i % 16 == 4 ? 1.0f : -1.0f) : i % 7 * 1.8f - 5});
    object.Add<BoxCollider>().SetSize(isWall ? Vec2{0.5f, 12} : Vec2{1, 0.2f});
  }
  auto& scanner = maze.Add<NavScanner>();
  scanner.obstacles = LayerMask::All();

  const double scan = BestMilliseconds(count, [&] { scanner.Scan(Bounds::Around({}, {30, 14})); });
  // FindRoute is static and is handed no scanner, so the scan has to come first.
  const double route = BestMilliseconds(count, [] { NavScanner::FindRoute({-14, 6}, {14, 6}); });
  // Removed at once, so that none of its blocks remain when Run starts the game.
  maze.DestroyNow();
  fmt::print("maze: scan {:.3f}, route {:.3f}\n", scan, route);
  return std::max(scan, route);
}

// From the far end of the room to the hero.
double MeasureRoom(GameScene& scene, int count) {
  const Player& hero = *scene.room.curPlayer;
  const Bounds area = scene.room.box->GetBounds();
  Bio& chaser = SceneObject::Create("chaser").Add<Bio>();
  chaser.SetEnabled(false);
  // back() needs at least one site in the scan. The chaser stays here for both searches and is
  // destroyed before the next room is set up.
  chaser.Owner().SetPosition(scene.sites.ScanGroundSite(hero, kColumnPixels).back().pos);

  const double scan = BestMilliseconds(count, [&] { scene.room.scanner->Scan(area); });
  const double route = BestMilliseconds(
      count, [&] { NavScanner::FindRoute(chaser.Owner().Position(), hero.Owner().Position()); });
  // The ground sites are scanned anew in each pass, so this figure covers the scan as well as the
  // search for a path.
  const double teleport = BestMilliseconds(count, [&] {
    GroundSites::FindPath(chaser, hero, scene.sites.ScanGroundSite(hero, kColumnPixels));
  });
  chaser.Owner().DestroyNow();
  fmt::print("{}: scan {:.3f}, route {:.3f}, teleport {:.3f}\n", scene.room.map->Name(), scan,
             route, teleport);
  // The largest of the three and not their sum: 2, 0.5 and 1 ms give 2.
  return std::max({scan, route, teleport});
}

void Run(int count) {
  double slowest = MeasureMaze(count);
  test::HeadlessGame game;
  game.Start();
  Log::LogLevel = LogLevel::Error;
  Globals::baseInfo->chapterid = 1;
  Globals::OpenGameScene();
  if (!test::RunUntil(test::HeadlessGame::IsReady))
    throw std::runtime_error("The battle does not open");

  GameScene& scene = *Globals::gameScene;
  for (const MapGroupSetting& group : MapGroupSettings::GetAll()) {
    // One group can name several maps: "a|b" is measured as two rooms.
    for (const std::string& map : Split(group.Prefab, '|')) {
      // The saved run selects the map, so both values must be set before Restore and Init.
      RunSave::MapGroup.Set(group.GroupId);
      RunSave::LastMapName.Set(map);
      scene.maps.Restore();
      scene.room.Init();
      test::RunFrames(2);
      slowest = std::max(slowest, MeasureRoom(scene, count));
    }
  }
  // Must stay the last line printed, since that is the one taken as the benchmark's figure.
  fmt::print("routes_ms={:.3f}\n", slowest);
}

const Benchmark kRoutes("routes", 10, Run);

}  // namespace
}  // namespace moonleaf::bench
