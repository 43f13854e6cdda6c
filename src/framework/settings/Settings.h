// The game's data: one row struct and one table for each file in content/Setting. A row's fields
// are the file's columns in order, and the first is its key. Some are there for the scripts alone.
// TableText.h reads the lists and ranges inside text cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/settings/SettingsTable.h"

namespace moonleaf {

// A creature attribute.
struct AttrTypeSetting {
  int Id = 0;
  std::string Name;
  std::string NameZH;
  float DefaultValue = 0;
  float Min = 0;
  float Max = 0;
  std::string Language;  // text key of the display name
  std::string ChangeShow;
  int Ifdecimal = 0;
};
using AttrTypeSettings = SettingsTable<AttrTypeSetting>;

// A step of the level within one run.
struct BattleLevelSetting {
  int Level = 0;
  int Exp = 0;  // needed to leave this level
};
using BattleLevelSettings = SettingsTable<BattleLevelSetting>;

// A kind of creature.
struct BioSetting {
  int Id = 0;
  std::string Name;  // also names the template
  int BioType = 0;
  int PlatformType = 0;
  int AtkType = 0;
  int Level = 0;
  int Hp = 0;
  int Attack = 0;
  int Defense = 0;
  int Arms = 0;
  std::string Skill;       // attack groups: weapon-weapon#weight|...
  std::string DeathSplit;  // creatures spawned at death
  int Toward = 0;          // 0: forgets its target after every attack
  int AttackMode = 0;      // 0 never, 1 also unseen, 2 only in clear sight
  int MoveMode = 0;
  std::string FirstFlash;  // min|max wait before the first attack
  std::string Flash;       // min|max wait between attacks
  std::string Teleport;    // min|max seconds between teleports
  float TeleportDistance = 0;
  std::string JumpFrequency;  // min|max seconds between jumps
  std::string Attributes;     // id^value|...
  std::string DeathMusic;
  std::string DeathDrop;
};
struct BioSettings : SettingsTable<BioSetting> {
  // The first row of that name, or null.
  static const BioSetting* GetByName(std::string_view name);
};

// A kind of projectile, keyed by the name of its weapon type.
struct BulletSetting {
  std::string BulletName;
  float TrackForce = 0;
  float ExplosionRange = 0;
  float Stucktime = 0;  // seconds of stun
  int Iflong = 0;       // 1: a rebound starts at the point of impact
  int Rebounds = 0;
  float Bulletdelaytime = 0;  // between the shots of a volley
  float Bulletknockback = 0;
  float BulletSpeed = 0;
  float AimingTime = 0;
  float PauseTime = 0;
  std::string AttackSound;
  std::string HitSound;
  std::string HitWallSound;
};
using BulletSettings = SettingsTable<BulletSetting, std::string>;

// A chapter.
struct ChapterSetting {
  int ChapterId = 0;
  int Name = 0;
  int Description = 0;
  std::string Image;
  std::string Icon;
  int Number = 0;  // of rooms
  std::string ReelEvent;
};
using ChapterSettings = SettingsTable<ChapterSetting>;

// Game-wide tunables. Each reader names its row and what the parameters mean there.
struct ComConfigSetting {
  int Id = 0;
  int Param1 = 0;
  int Param2 = 0;
  int Param3 = 0;
  int Param4 = 0;
  int Param5 = 0;
  int Param6 = 0;
  int Param7 = 0;
  int Param8 = 0;
  int Param9 = 0;
  int Param10 = 0;
};
using ComConfigSettings = SettingsTable<ComConfigSetting>;

// What a room may drop.
struct DropSetting {
  int Id = 0;
  std::string DropGrope;  // weight^id-id^count|...#...
};
using DropSettings = SettingsTable<DropSetting>;

// A piece of equipment, keyed by its item id.
struct EquipmentSetting {
  int Id = 0;
  int Quality = 0;   // a QualityColor row
  int Location = 0;  // the slot
  int ArmsType = 0;
  std::string BasicAttribute;
  std::string ExtraAttribute;
  std::string BreakDown;
  int Synthesis = 0;
  std::string Material;
  std::string Cost;
};
using EquipmentSettings = SettingsTable<EquipmentSetting>;

// A room of a chapter, of the elite mode or of the arena.
struct GameLevelsSetting {
  int Id = 0;
  int Chapter = 0;
  int LevelType = 0;  // 0 chapter, 1 elite
  int Number = 0;     // within the chapter
  int Type = 0;
  int AttackDifficulty = 0;
  int HpDifficulty = 0;
  std::string MonsterMaxNumber;
  std::string MobsCoin;  // min|max
  std::string BossCoin;  // min|max
  std::string LoveDrop;  // id^chance^heal|..., in percent
  int Drop = 0;
  int Exp = 0;
  int Wave = 0;
  std::string SpecialMaps;  // group#weight|...
  std::string MapGroup;     // first-last#weight|...
  std::string Turntable;
  int ChapterGift = 0;
  float Advertise = 0;  // chance, 0 to 1
  int Scene = 0;        // the map theme
  int BattleExp = 0;
  std::string Score;                // score^score^...
  std::string AttributeCorrection;  // id^value|...
  std::string ReelEvent;
  std::string OnHook;
  std::string OnDrop;
  std::string CopyWeight;                // number|number
  std::string EliteProbability;          // number|number
  std::string EliteAttributeCorrection;  // id^value|...
};
using GameLevelsSettings = SettingsTable<GameLevelsSetting>;

// Maps from which a room draws one.
struct MapGroupSetting {
  int GroupId = 0;
  std::string Prefab;  // name|name|...
  int BattleExp = 0;
  std::string SpecialMonster;
  std::string Path;      // below "Map/"
  int ChapterScene = 0;  // the map theme
};
using MapGroupSettings = SettingsTable<MapGroupSetting>;

// The clips behind a sound key.
struct MusicEffectSetting {
  std::string Name;
  int TypeId = 0;     // 1 music, else an effect
  int Ifcycle = 0;    // 1 loops
  std::string Music;  // clip|clip|..., one drawn at random
};
using MusicEffectSettings = SettingsTable<MusicEffectSetting, std::string>;

// The condition under which a skill works.
struct NinjutsuConditionsSetting {
  int Id = 0;
  std::optional<std::vector<int>> Param1;  // the skills needed
};
using NinjutsuConditionsSettings = SettingsTable<NinjutsuConditionsSetting>;

// A skill.
struct NinjutsuSetting {
  int Id = 0;
  int Star = 0;
  std::string Staricon;
  int Type = 0;                             // 4 is an ultimate
  std::string FrontId;                      // the skill needed first
  std::optional<std::vector<int>> CoverId;  // the skills that it replaces
  int Chapter = 0;                          // the first that offers it
  int NumberOfStudies = 0;
  int StartWeight = 0;
  int UpGradeWeight = 0;
  int StartWeightOne = 0;
  int UpGradeWeightOne = 0;
  int AngleWeight = 0;
  int AltarWeight = 0;
  int ScrollWeight = 0;
  std::string Icon;
  std::string Name;
  std::string Description;
  int Condition = 0;
  std::string effect;  // id^value|...
  float Param1 = 0;
  float Param2 = 0;
  float Param3 = 0;
  float Param4 = 0;
  float Param5 = 0;
  std::string Param6;
};
using NinjutsuSettings = SettingsTable<NinjutsuSetting>;

// A floating text that is a picture.
struct PictureLanguageSetting {
  std::string Key;
  std::string Dir;
  std::string En;
};
using PictureLanguageSettings = SettingsTable<PictureLanguageSetting, std::string>;

// An item.
struct PropsSetting {
  int Id = 0;
  int Type = 0;  // 6 blueprint, 11 equipment
  std::string Name;
  std::string Icon;
  std::string Description;
  std::string Frame;
  std::string EffectDescription;
  int Drop = 0;
};
using PropsSettings = SettingsTable<PropsSetting>;

// How items of one quality look.
struct QualityColorSetting {
  int Id = 0;
  int Star = 0;
  std::string SmallBox;
  std::string BigBox;
  std::string Droplight;
  std::string Hex;
  std::string Stroke;
  std::string Name;
  std::string BigIcon;
  std::string CornerIcon;
  std::string CornerLeft;
  std::string Decorate1;
  std::string Shadow1;
  std::string Decorate2;
  std::string Shadow2;
};
using QualityColorSettings = SettingsTable<QualityColorSetting>;

// What a kind of weapon gives the hero, keyed by its ArmsType.
struct WeaponSpecialPowerSetting {
  int ID = 0;
  std::string Prefab;  // the name of a weapon type
  float AttackFactor = 0;
  float SpeedFactor = 0;
  int SpecialPower = 0;  // the skill that it grants
  float MinTime = 0;     // between volleys
  float MaxTime = 0;
  float OneKillRate = 0;
};
using WeaponSpecialPowerSettings = SettingsTable<WeaponSpecialPowerSetting>;

// Calls a template lambda, []<class Table>() { ... }, for each table.
template <class Visitor>
void ForEachSettingsTable(Visitor visit) {
  const auto visitAll = [&]<class... Tables>() { (visit.template operator()<Tables>(), ...); };
  visitAll.template operator()<
      AttrTypeSettings, BattleLevelSettings, BioSettings, BulletSettings, ChapterSettings,
      ComConfigSettings, DropSettings, EquipmentSettings, GameLevelsSettings, MapGroupSettings,
      MusicEffectSettings, NinjutsuConditionsSettings, NinjutsuSettings, PictureLanguageSettings,
      PropsSettings, QualityColorSettings, WeaponSpecialPowerSettings>();
}

}  // namespace moonleaf
