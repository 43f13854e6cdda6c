// Draws each room's map from the groups that its row offers, and walks the arena through its
// themes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/scene/GameScene.h"

namespace moonleaf {

struct MapGroupSetting;

struct MapInfo {
  int id = 0;  // of a map group
  int weight = 0;

  bool operator==(const MapInfo&) const = default;
};

class MapChoice : Collaborator {
 public:
  using Collaborator::Collaborator;

  void Restore();
  // The name of the current room's map: the stored one, or else a new draw.
  std::optional<std::string> GetRandWeightMap();
  // The groups that the current row offers.
  std::vector<MapInfo> GetRandMapList() const;
  // Makes the next room draw again.
  void ForgetMap();
  // Makes the first group that lists the map the current one, if there is any.
  void UseGroupOf(const std::string& mapName);

  const MapGroupSetting* mapGroup = nullptr;

 private:
  std::vector<MapInfo> Candidates() const;
  bool FitsTheme(const MapInfo& candidate) const;
  void KeepToTheme(std::vector<MapInfo>& candidates);
  void EndThemeCycle();
  void Take(MapInfo winner);
  void SaveUseedMapList() const;
  void SaveThemes() const;

  std::string lastMapName_;
  std::vector<MapInfo> useedMapList_;
  int curTheme_ = 0;            // 0 is none
  std::vector<int> usedTheme_;  // in this cycle
  int usedThemeClearNum_ = 0;   // cycles since the groups were last freed
};

}  // namespace moonleaf
