// The room being played: its row, its map and its creatures.
#pragma once

#include <string>
#include <vector>

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

class AssetFileLoader;
class BioWave;
class FollowCamera;
class NavScanner;
class PolygonCollider;
struct GameLevelsSetting;

// Attribute values that a map group forces on the creatures of one row.
struct MapAttr {
  int id = 0;
  AttrMap attr;
};

// The Type column of GameLevels.csv.
enum class RoomType { Opening = 1, Fight, HardFight, Rest, Boss };

class Room : Collaborator {
 public:
  using Collaborator::Collaborator;

  // The entrance of the hero and the first wave; or a death that the store has brought back.
  void TryPlayJumpDown();

  void Restore();
  // Builds the room that the run has come to, in place of the one before, and starts it.
  void Init();
  void ReleaseMap();

  // While the hero makes its entrance.
  bool HoldsControl() const;
  RoomType Type() const;

  // Spawns a monster of that row, which takes over `oldAttr` if there is one. It starts later, so
  // the caller can still mark it. Null when the row or its template is missing.
  Monster* AddBio(int id, Vec2 pos, std::shared_ptr<AttrTypeGroup> oldAttr = nullptr);

  // Set in the scene.
  LayerMask sel;  // what blocks sight and carries the ground
  LayerMask bioLayer;
  Ref<Bio> testBio;  // the target of bullets that find no other
  Ref<FollowCamera> cvc;
  Ref<NavScanner> scanner;
  Ref<SceneObject> mapParent;  // a child that it has from the start stands in for the first map

  const GameLevelsSetting* curGameLevelConfig = nullptr;
  AttrMap levelAttrExt;
  AttrMap elitelevelAttrExt;
  std::vector<MapAttr> mapAttrList;
  float eliteNormal = 0;  // the chance to be an elite
  float eliteBoss = 0;
  float curNormalCopyWeight = 0;  // the chance to bring copies
  float curBossCopyWeight = 0;
  int copynum = 0;

  Ref<SceneObject> map;
  Ref<BioWave> bioWave;
  Ref<PolygonCollider> box;  // the room's area
  Ref<Player> curPlayer;
  std::vector<Ref<Monster>> curMonsterList;  // a destroyed one counts as dead
  bool isPassClear = false;
  bool isLoadedMap = false;

 private:
  void ResetScene();
  bool ChooseRow();
  void ReadRow();
  void ReadMapAttr();
  std::string ChooseMap();
  void LoadMap(const std::string& mapName);
  void PlayMusic() const;
  void InitMap(const std::string& mapName);
  void InitHero();
  void InitWaves(const std::string& mapName);
  void MakeEntrance();
  void BioStartWave();
  void MakeOffers();

  std::shared_ptr<AssetFileLoader> mapLoader_;
};

// The room of the battle under way.
Room& CurRoom();

// The hero of the battle under way; null outside a battle and before the hero appears.
Player* CurHero();

}  // namespace moonleaf
