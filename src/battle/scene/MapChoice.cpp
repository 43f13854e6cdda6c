/*
 * Picks a room's map in two draws: first a map group by weight, then one of the names in that
 * group's Prefab. GetRandWeightMap leads. It answers with the stored map while its group still
 * lists it, and otherwise filters the row's groups by use and, in the arena, by theme, and hands
 * the winner to Take. Take writes the choice to RunSave, so Restore must run before the first draw
 * for a restart to reach the same map. ForgetMap has to come between rooms, or the old map is
 * returned again.
 */
#include "battle/scene/MapChoice.h"

#include "battle/combat/Ids.h"
#include "battle/combat/WeightedDraw.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "battle/scene/StoredLists.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TableText.h"
#include "framework/util/ZelkovaExtensions.h"

namespace moonleaf {
namespace {

// The Scene column of an arena row.
constexpr int kKeepTheme = 0;
constexpr int kChangeTheme = 1;

bool InArena() { return Globals::playMode() == Globals::GamePlayMode::Arena; }

// Compares whole pieces, so "cave1" is not found in a Prefab of "cave10|cave2".
bool Lists(const MapGroupSetting& group, const std::string& mapName) {
  return std::ranges::count(Split(group.Prefab, '|'), mapName) > 0;
}

}  // namespace

void MapChoice::Restore() {
  lastMapName_ = RunSave::LastMapName.Get();
  for (const auto& [id, weight] : StoredLists::ReadPairs(RunSave::UseedMapList.Get())) {
    // Drops stored ids whose group has left the settings. The loop appends, so it counts on an
    // empty list at the call.
    if (MapGroupSettings::Get(id)) useedMapList_.push_back({id, weight});
  }
  curTheme_ = RunSave::CurTheme.Get();
  usedTheme_ = StoredLists::ReadIds(RunSave::UsedTheme.Get());
  usedThemeClearNum_ = RunSave::UsedThemeClearNum.Get();
}

std::optional<std::string> MapChoice::GetRandWeightMap() {
  if (!lastMapName_.empty()) {
    // An update of the content may have taken the stored map away.
    mapGroup = MapGroupSettings::Get(RunSave::MapGroup.Get());
    if (mapGroup && Lists(*mapGroup, lastMapName_)) return lastMapName_;
  }
  std::vector<MapInfo> candidates = Candidates();
  if (InArena()) KeepToTheme(candidates);
  // The winner points into candidates, which must stay unchanged until Take has received its copy.
  const MapInfo* winner = DrawByWeight(candidates, &MapInfo::weight);
  if (!winner) return std::nullopt;
  Take(*winner);
  return lastMapName_;
}

std::vector<MapInfo> MapChoice::GetRandMapList() const {
  std::vector<MapInfo> list;
  const GameLevelsSetting* row = scene_.room.curGameLevelConfig;
  if (!row) return list;
  for (const auto& [range, weight] : TableText::WeightedEntries(row->MapGroup)) {
    const std::vector<int> ends = TableText::Ints(range, '-');
    if (ends.empty()) continue;
    // A range "3-5" of weight 10 gives the groups 3, 4 and 5 a weight of 10 each, not a share of
    // it. A single "7" is both front and back, and so gives one group.
    for (int id = ends.front(); id <= ends.back(); ++id) list.push_back({id, weight});
  }
  for (const auto& [item, weight] : TableText::WeightedEntries(row->SpecialMaps)) {
    const MapInfo special{ToInt32(item), weight};
    // A special entry replaces the weight of a group that is already listed: after "3-5" at 10, a
    // special 4 at 50 leaves 10, 50, 10. A special 9 would be appended.
    const auto last = std::ranges::find(list.rbegin(), list.rend(), special.id, &MapInfo::id);
    if (last == list.rend()) {
      list.push_back(special);
    } else {
      *last = special;
    }
  }
  if (list.empty()) Log::Warning("Not found map info {0} {1}", scene_.run.chapter, scene_.run.pass);
  return list;
}

// The row's unused groups, or all of them when every one is used.
std::vector<MapInfo> MapChoice::Candidates() const {
  std::vector<MapInfo> all = GetRandMapList();
  // FitsTheme and Take dereference the group's settings without a check, so ids that have none
  // must go here.
  std::erase_if(all, [](const MapInfo& group) { return !MapGroupSettings::Get(group.id); });
  std::vector<MapInfo> unused = all;
  std::erase_if(unused, [this](const MapInfo& group) {
    return std::ranges::count(useedMapList_, group.id, &MapInfo::id) > 0;
  });
  return unused.empty() ? all : unused;
}

bool MapChoice::FitsTheme(const MapInfo& candidate) const {
  const int rule = scene_.room.curGameLevelConfig->Scene;
  const int theme = MapGroupSettings::Get(candidate.id)->ChapterScene;
  // With no current theme every group fits, and the draw then sets the theme. A rule other than
  // the two constants fits nothing.
  if (rule == kKeepTheme) return curTheme_ == 0 || theme == curTheme_;
  return rule == kChangeTheme && std::ranges::count(usedTheme_, theme) == 0;
}

void MapChoice::KeepToTheme(std::vector<MapInfo>& candidates) {
  if (scene_.room.curGameLevelConfig->Scene == kChangeTheme) {
    Log::Warning("当前关卡scene为1, 主动切换主题");
  }
  const auto fits = std::bind_front(&MapChoice::FitsTheme, this);
  // When nothing fits, the candidates are left whole, so this room may draw any of their themes.
  if (std::ranges::none_of(candidates, fits)) return EndThemeCycle();
  std::erase_if(candidates, std::not_fn(fits));
}

void MapChoice::EndThemeCycle() {
  const int cyclesToForget = ComConfigSettings::Require(ConfigId::kArena).Param1;
  Log::Warning("所有主题已经随机完！");
  usedTheme_.clear();
  curTheme_ = 0;
  // With Param1 at 2, the first cycle's end only counts 1, and the second frees the groups and
  // counts from 0 again. The current candidates were filtered earlier, so the freed groups return
  // with the next draw.
  if (++usedThemeClearNum_ >= cyclesToForget) {
    usedThemeClearNum_ = 0;
    useedMapList_.clear();
    SaveUseedMapList();
  }
  SaveThemes();
}

void MapChoice::Take(MapInfo winner) {
  mapGroup = MapGroupSettings::Get(winner.id);
  if (InArena()) {
    curTheme_ = mapGroup->ChapterScene;
    usedTheme_.push_back(curTheme_);
    SaveThemes();
  }
  const std::vector<std::string> names = Split(mapGroup->Prefab, '|');
  lastMapName_ = names[Random::Game().Range(0, static_cast<int>(names.size()))];
  useedMapList_.push_back(winner);
  SaveUseedMapList();
  RunSave::MapGroup.Set(winner.id);
  RunSave::LastMapName.Set(lastMapName_);
}

void MapChoice::ForgetMap() {
  // The empty name alone triggers the new draw; the stored group id may stay, as it is read only
  // beside a name.
  lastMapName_.clear();
  RunSave::LastMapName.Set("");
}

void MapChoice::UseGroupOf(const std::string& mapName) {
  const auto& groups = MapGroupSettings::GetAll();
  const auto found =
      std::ranges::find_if(groups, [&](const auto& group) { return Lists(group, mapName); });
  if (found != groups.end()) mapGroup = &*found;
}

void MapChoice::SaveUseedMapList() const {
  RunSave::UseedMapList.Set(StoredLists::WritePairs(useedMapList_));
}

void MapChoice::SaveThemes() const {
  RunSave::CurTheme.Set(curTheme_);
  RunSave::UsedTheme.Set(Join(usedTheme_, "|"));
  RunSave::UsedThemeClearNum.Set(usedThemeClearNum_);
}

}  // namespace moonleaf
