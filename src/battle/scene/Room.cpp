/*
 * Builds a room and brings the hero into it. Init clears what the last room left, picks the table
 * row for the chapter and room number, reads it, chooses and loads a map, and then sets up portal,
 * camera, navigation, hero and waves. The steps hand their results on through fields such as
 * curGameLevelConfig, map and curPlayer, so their order matters, and a failed step leaves
 * isLoadedMap false. TryPlayJumpDown then starts the waves and the offers, or plays a pending
 * death first. Portal calls Init again for each further room.
 */
#include "battle/scene/Room.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Ids.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/hud/BossBar.h"
#include "battle/hud/LoopBuff.h"
#include "battle/hud/MaskSwotch.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/BioWave.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Clearing.h"
#include "battle/scene/GroundSites.h"
#include "battle/scene/Hud.h"
#include "battle/scene/Loot.h"
#include "battle/scene/MapChoice.h"
#include "battle/scene/Offers.h"
#include "battle/scene/Portal.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "battle/scene/RunState.h"
#include "battle/scene/SkillBag.h"
#include "battle/scene/Tutorial.h"
#include "battle/scene/Ultimate.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/Template.h"
#include "framework/log/Log.h"
#include "framework/resources/AssetFileLoader.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TableText.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "framework/util/ZelkovaExtensions.h"
#include "interface/telemetry/HttpLogger.h"

namespace moonleaf {
namespace {

constexpr char kFallbackMap[] = "Map0_1";
constexpr float kGiantLift = 0.3f;  // keeps the larger hero out of the floor
constexpr float kEntranceDelay = 0.5f;
constexpr int kRoomEntered = 1;  // for the statistics

// The chapter's row with the greatest number that is not above `pass`.
const GameLevelsSetting* LatestRow(int chapter, int pass) {
  // Elite play has rows of its own, marked with level type 1; the other modes share type 0.
  const int levelType = Globals::playMode() == Globals::GamePlayMode::Elite ? 1 : 0;
  const GameLevelsSetting* latest = nullptr;
  for (const GameLevelsSetting& row : GameLevelsSettings::GetAll()) {
    if (row.Chapter != chapter || row.LevelType != levelType || row.Number > pass) continue;
    // The rows may stand in any order: with numbers 1, 5 and 10, room 7 gets row 5.
    if (!latest || row.Number > latest->Number) latest = &row;
  }
  return latest;
}

// "normal|boss"
std::pair<float, float> ReadChances(std::string_view text) {
  // A text that cannot be read as a range falls back to a default one.
  const auto [normal, boss] = TableText::ReadRange(text).value_or(TableText::Range{});
  return {normal, boss};
}

// "12#101^50-201^-3": a "-" joins the values, unless it is a sign.
MapAttr ReadSpecialMonster(std::string_view entry) {
  const std::vector<std::string> parts = Split(entry, '#');
  const std::string values = parts.size() > 1 ? Replace(parts[1], "-", "|") : "";
  // The values "101^50-201^-3" first become "101^50|201^|3", and the second replacement turns "^|"
  // back into "^-", giving "101^50|201^-3". An entry without "#" has an id and an empty list of
  // values.
  return {ToInt32(parts[0]), ReadAttrMap(Replace(values, "^|", "^-"))};
}

template <class T>
T* PartOf(const SceneObject& map, std::string_view path) {
  // Null both when the path does not exist and when the object there lacks the component.
  const SceneObject* part = map.Find(path);
  return part ? part->Get<T>() : nullptr;
}

}  // namespace

void Room::Restore() { isPassClear = RunSave::IsClearCurPass.Get() == 1; }

void Room::Init() {
  RunState& run = scene_.run;
  ResetScene();
  if (!ChooseRow()) return;
  ReadRow();
  scene_.hud.ShowBars(run.chapter != RunState::kTutorial);
  const ChapterSetting* chapter = ChapterSettings::Get(run.chapter);
  // The arena and chapters without a row get the greatest number, so passing through the portal
  // does not come to a last room.
  run.passAll = chapter && run.chapter != RunState::kArena ? chapter->Number : kMaxInt;

  const std::string mapName = ChooseMap();
  // Reads the current map group, so it has to follow ChooseMap, whose fallback changes the group.
  ReadMapAttr();
  LoadMap(mapName);
  if (!map) return;
  PlayMusic();
  InitMap(mapName);

  if (run.pass >= 1) scene_.hud.ShowChapterBar();
  if (run.chapter == RunState::kTutorial && run.pass == 1) scene_.tutorial.Begin();
}

void Room::ResetScene() {
  RunState& run = scene_.run;
  // Until InitMap finds the new hero, CurHero returns null and HoldsControl is false.
  curPlayer = nullptr;
  curMonsterList.clear();
  mapAttrList.clear();
  isLoadedMap = false;
  copynum = 0;
  scene_.ultimate.isUlting = false;  // an ultimate cut short must not lock the new room
  // Attributes are reset only in the chapter's first room; in later ones they carry over.
  if (run.pass == run.GetChapterStartPass()) {
    run.curPlayerAttr->ResetAll();
    run.curPlayerAttr->isResetTempAttr = true;
  }
  scene_.loot.ClearRoom();
  scene_.hud.StopGo();
}

// A room beyond the table, as the arena's come to be, goes by the last row before it.
bool Room::ChooseRow() {
  const RunState& run = scene_.run;
  // The old row is replaced only by a match, so the error is reached only if no row has been
  // chosen yet.
  if (const auto* row = LatestRow(run.chapter, run.pass)) curGameLevelConfig = row;
  if (!curGameLevelConfig) {
    Log::Error("GameLevels has no row for room {0} of chapter {1}", run.pass, run.chapter);
  }
  return curGameLevelConfig != nullptr;
}

void Room::ReadRow() {
  const GameLevelsSetting& row = *curGameLevelConfig;
  levelAttrExt = ReadAttrMap(row.AttributeCorrection);
  elitelevelAttrExt = ReadAttrMap(row.EliteAttributeCorrection);
  std::tie(eliteNormal, eliteBoss) = ReadChances(row.EliteProbability);
  std::tie(curNormalCopyWeight, curBossCopyWeight) = ReadChances(row.CopyWeight);
  RunSave::CurLevelCfgID.Set(row.Id);
  scene_.arena.ReadLevelScore(row);
  scene_.loot.ReadRow(row);
  if (Globals::IsFirstOneChapter) HttpLogger::Checkpoint(row.Id, kRoomEntered);
  // Rolled on entering, so that the advertisement has the length of the room to load.
  scene_.portal.TryPreLoadPassAD();
}

std::string Room::ChooseMap() {
  RunState& run = scene_.run;
  std::optional<std::string> mapName = scene_.maps.GetRandWeightMap();
  if (!mapName) {
    Log::Warning("GetRandWeightMap Failed, mapName is null !");
    // The run itself moves to the tutorial's first room, so Init goes on to begin the tutorial.
    run.chapter = RunState::kTutorial;
    run.pass = 1;
    mapName = kFallbackMap;
    scene_.maps.UseGroupOf(kFallbackMap);
  }
  Log::Warning("mapName: {0}    {1}   {2}", run.chapter, *mapName, curGameLevelConfig->Id);
  return *mapName;
}

void Room::ReadMapAttr() {
  const MapGroupSetting* group = scene_.maps.mapGroup;
  // The list stays empty, as ResetScene has left it.
  if (!group) return;
  for (const std::string& entry : TableText::Entries(group->SpecialMonster)) {
    mapAttrList.push_back(ReadSpecialMonster(entry));
  }
}

void Room::LoadMap(const std::string& mapName) {
  // Destroyed at once, so that the count of children below does not include it, and before the
  // loader that its template came from is released.
  if (map) map->DestroyNow();
  ReleaseMap();
  // A map that already lies under the parent is used as it is, and mapName is not loaded.
  if (mapParent->ChildCount() > 0) {
    map = mapParent->Child(0);
    return;
  }
  const MapGroupSetting* group = scene_.maps.mapGroup;
  // The group's folder is optional: without a group, Map0_1 is read from "Map/Map0_1.prefab".
  const std::string path = "Map/" + (group ? group->Path + "/" : "") + mapName + ".prefab";
  mapLoader_ = AssetFileLoader::Load(path, {}, LoaderMode::Sync);
  const auto pattern = mapLoader_ ? mapLoader_->Asset<Template>() : nullptr;
  if (!pattern) return Log::Error("There is no map {0}", path);
  map = pattern->Instantiate(mapParent.Get());
}

void Room::ReleaseMap() {
  // The field is emptied before the release, so calling this twice releases the loader once.
  if (mapLoader_) std::exchange(mapLoader_, nullptr)->Release(true);
}

void Room::PlayMusic() const {
  switch (Type()) {
    case RoomType::Fight:
    case RoomType::HardFight:
      return Globals::RandomPlay("bg1");
    case RoomType::Rest:
      return Globals::RandomPlay("bg1rest");
    case RoomType::Boss:
      return Globals::RandomPlay("bg1boss");
    // The opening room leaves the music as it is.
    case RoomType::Opening:
      return;
  }
}

void Room::InitMap(const std::string& mapName) {
  // The outline serves twice: its bounds are scanned for navigation, and InitHero confines the
  // camera to it.
  box = map->Get<PolygonCollider>();
  if (!box) return Log::Error("{0} has no polygon collider on its root", mapName);
  curPlayer = PartOf<Player>(*map, "bio/PlayerParent/Player");
  if (!curPlayer) return Log::Error("{0} has no hero", mapName);

  scene_.portal.InitRoom(*map, mapName);
  scene_.clearing.InitRoom();
  scanner->Scan(box->GetBounds());
  scene_.sites.InitRoom(*map);
  InitHero();
  scene_.characters.InitRoom(*curPlayer->Owner().Parent());
  scene_.results.PreloadRewards();
  InitWaves(mapName);
  // A boss that is still to be fought is introduced first, and the hero comes in when that ends.
  // In a boss room that is already cleared he enters directly.
  if (Type() == RoomType::Boss && !isPassClear) {
    scene_.hud.ShowBossUI([this] { TryPlayJumpDown(); });
  } else {
    TryPlayJumpDown();
  }
  scene_.hud.maskSwitch->Play(false);
  // Set last, so the early returns above leave the room marked as not loaded.
  isLoadedMap = true;
}

void Room::InitHero() {
  if (scene_.skills.FindCurSkill(SkillId::kGiant)) curPlayer->Owner().Move(kUp * kGiantLift);
  cvc->confiner = box;
  cvc->target = curPlayer->Owner();
  // Places the camera at the hero directly, instead of letting it travel from where it stood in
  // the last room.
  cvc->JumpToTarget();
}

void Room::InitWaves(const std::string& mapName) {
  bioWave = PartOf<BioWave>(*map, "bio");
  if (bioWave) {
    bioWave->LoadBio();
  } else {
    Log::Warning("{0} is not found bioWave!", mapName);
  }
  // A room resumed after its clearing skips the check for drops.
  if (!isPassClear) scene_.loot.CheckBioDropItem();
  SetActiveX(scene_.screen.WaveBar, false);  // until the waves start
}

// Chooses one of three ways in: a pending death is played out, the chapter's first room gets the
// jump from above, and other rooms start at once. After a death this is called a second time, by
// Revive, and then takes one of the other two ways.
void Room::TryPlayJumpDown() {
  if (scene_.revive.isHasDead) {
    curPlayer->isDead = true;
    curPlayer->ani->PlayDeadAni([hero = curPlayer] { hero->DeadedCallback(); });
  } else if (scene_.run.pass == scene_.run.GetChapterStartPass()) {
    MakeEntrance();
  } else {
    curPlayer->ani->StartAniState();
    BioStartWave();
    // The opening room makes no offers on this path.
    if (Type() != RoomType::Opening) MakeOffers();
  }
}

void Room::MakeEntrance() {
  // The orbs are hidden during the jump and come back on landing. Both callbacks run after this
  // method has returned, so the landing keeps its own copy of the reference.
  const Ref<LoopBuff> orbs = curPlayer->loopBuff;
  if (orbs) orbs->isCanShow = false;
  const Action landed = [this, orbs] {
    if (orbs) orbs->isCanShow = true;
    MakeOffers();
  };
  curPlayer->PlayJumpDownSpineAni(
      kEntranceDelay, [this] { BioStartWave(); }, landed);
}

void Room::BioStartWave() {
  // A map without waves was only warned about in InitWaves, so it is still playable here.
  if (!bioWave) return;
  bioWave->StartWave([this] {
    const Ref<BossBar> bar = scene_.hud.bossBar;
    // Shown only for a boss still to be beaten; Portal::OpenAirDoor hides it again.
    SetActive(bar, Type() == RoomType::Boss && !isPassClear);
    bar->UpdateInfo();
  });
}

void Room::MakeOffers() {
  // The second offer is passed on as a callback, so that the two do not have to share the screen.
  scene_.characters.CheckLuckycat([this] { scene_.offers.TryShowWakeUI(); });
}

bool Room::HoldsControl() const { return curPlayer && curPlayer->ani->isPlayJumpStartAni; }

// Relies on the table using the numbers of RoomType, and on ChooseRow having found a row.
RoomType Room::Type() const { return static_cast<RoomType>(curGameLevelConfig->Type); }

// Adds a creature while the room is running and enters it in curMonsterList. Returns null if the
// id has no row or its template cannot be loaded, so callers have to check.
Monster* Room::AddBio(int id, Vec2 pos, std::shared_ptr<AttrTypeGroup> oldAttr) {
  const BioSetting* row = BioSettings::Get(id);
  const auto pattern =
      row ? Globals::LoadSync<Template>("Monster/" + row->Name + ".prefab") : nullptr;
  if (!pattern) {
    Log::Error("Creature {0} has no row or no template", id);
    return nullptr;
  }
  // Without a loaded map the creature gets no parent.
  SceneObject& object = pattern->Instantiate(map ? map->Find("bio/MonsterParent") : nullptr);
  object.SetName(row->Name);
  object.SetPosition(pos);
  auto& monster = object.Require<Monster>();
  // Handed over before InitBaseConfig, so that the attributes are in place when the creature is
  // configured.
  monster.oldAttr = std::move(oldAttr);
  monster.InitBaseConfig();
  curMonsterList.emplace_back(monster);
  return &monster;
}

// Needs a battle scene. CurHero below checks for one and returns null outside a battle, and also
// while a room has no hero yet.
Room& CurRoom() { return Globals::gameScene->room; }

Player* CurHero() { return Globals::gameScene ? CurRoom().curPlayer.Get() : nullptr; }

}  // namespace moonleaf
