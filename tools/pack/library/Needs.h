// What the game's code looks up by name in its content, for the audit to check. A name that the
// code begins to ask for belongs here too.
#pragma once

#include <string_view>
#include <vector>

#include "battle/globals/NeededRows.h"  // and the rows, which the hot update checks too

namespace moonleaf::pack::needs {

constexpr std::string_view kLanguages[] = {"en", "zh", "zh-hant", "ja", "ko"};

constexpr std::string_view kTables[] = {"AttrType",
                                        "BattleLevel",
                                        "Bio",
                                        "Bullet",
                                        "Chapter",
                                        "ComConfig",
                                        "Drop",
                                        "Equipment",
                                        "GameLevels",
                                        "MapGroup",
                                        "MusicEffect",
                                        "Ninjutsu",
                                        "Props",
                                        "NinjutsuConditions",
                                        "PictureLanguage",
                                        "QualityColor",
                                        "WeaponSpecialPower"};

constexpr std::string_view kFiles[] = {"Scene/GameScene/GameScene.scene.json",
                                       "gameother/widget/PlayerBar.prefab.json",
                                       "gameother/widget/MonsterBar.prefab.json",
                                       "gameother/widget/PlayerTipArrow.prefab.json",
                                       "gameother/widget/MonsterTipArrow.prefab.json",
                                       "gameother/widget/PlayerValue.prefab.json",
                                       "gameother/widget/fly/SubNormalVal.prefab.json",
                                       "gameother/widget/fly/SubCritVal.prefab.json",
                                       "gameother/widget/fly/MissVal.prefab.json",
                                       "gameother/widget/fly/OneKill.prefab.json",
                                       "gameother/widget/fly/AddVal.prefab.json",
                                       "gameother/widget/fly/LevelUp.prefab.json",
                                       "gameother/shadow.prefab.json",
                                       "UIPrefab/Toast.prefab.json",
                                       "ui/MsgBox.prefab.json",
                                       "ui/Loading.prefab.json",
                                       "Lua/Main.lua",
                                       "Proto/c2s.proto",
                                       "Proto/s2c.proto"};

// Each is a template `ui/<name>` and a script `Lua/UI/<name>`.
constexpr std::string_view kWindows[] = {
    "Main",        "ResourceBar",          "Waiting", "ArenaRankUp", "Shop",      "Cat",
    "Altar",       "NoodlesShop",          "Mystery", "Equipment",   "EquipInfo", "Tip",
    "ShowMessage", "ShowMessageFullScreen"};

constexpr std::string_view kAtlases[] = {"atlas_common", "atlas_icon", "atlas_chapter_icon"};

// Rows of MusicEffect.
constexpr std::string_view kSoundKeys[] = {
    "bg1",         "bg1rest",        "bg1boss",        "portalLiving", "portalAppear", "click",
    "slot",        "countdown",      "countdownPause", "clearance",    "coinDrop",     "equicDrop",
    "coinCollect", "shurikenAttack", "lagong",         "zapShot",      "jumpDown",     "brimo_move",
    "brimo_jump",  "brimo_land",     "brimo_climb",    "brimo_hurt",   "brimo_healed"};

constexpr std::string_view kTextKeys[] = {
    "common_title_tips", "common_ok",      "common_cancel", "common_ignore",
    "common_exit",       "common_skip",    "Hint",          "AD",
    "Confirm",           "battle_1",       "battle_2",      "battle_3",
    "battle_4",          "battle_5",       "battle_8",      "battleevent_5",
    "settlement_1",      "settlement_2",   "settlement_3",  "Arena1",
    "Arena19",           "Arena21",        "Arena23",       "Arena24",
    "Arena28",           "download_error", "download_msg",  "guide_1",
    "guide_2",           "guide_3",        "guide_4",       "guide_5",
    "guide_6",           "guide_7",        "guide_8",       "guide_9"};

// The hero's, for each weapon: the plain one, the crossbow and the bow.
constexpr std::string_view kHeroMoves[] = {"idle",      "move",       "moveBack", "aim",
                                           "attack",    "climb",      "jumpUp",   "jumpDown",
                                           "jumpDown2", "jumpDownLD", "attack2"};
constexpr std::string_view kHeroWeapons[] = {"", "_nu", "_gong"};
constexpr std::string_view kHeroOnly[] = {"death", "jump_appearance3", "jump_appearance4"};

// What a summoned creature plays as it comes: thrown out by a walker, or let down by a flyer.
constexpr std::string_view kThrownMoves[] = {"attack2_2", "attack2_3"};
constexpr std::string_view kDroppedMoves[] = {"climb2"};

constexpr std::string_view kEquipmentType = "11";  // of Props
constexpr std::string_view kBossType = "2";        // of Bio
constexpr std::string_view kMeleeAtkType = "0";    // of Bio: it fires no ranged weapon
constexpr std::string_view kFlyerPlatform = "1";   // of Bio

// A charge plays its wind-up, its loop and its finish by name.
constexpr std::string_view kChargeType = "ThreeStageAtk";
constexpr size_t kChargeStages = 3;

// Objects that the code finds by name below a template's object. Each name of a path is any
// descendant of the one before.
struct NamedChildren {
  std::string_view source;
  std::string_view owner;  // empty for the root
  std::vector<std::string_view> children;
};

inline const NamedChildren kNamedChildren[] = {
    {"Scene/GameScene/GameScene.scene.json", "PauseUI", {"buttom/Home"}},
    {"Scene/GameScene/GameScene.scene.json", "PauseCoolUI", {"num"}},
    {"Scene/GameScene/GameScene.scene.json",
     "ReviveUI",
     {"panel/ring", "panel/num", "panel/BtnGroup/free", "panel/BtnGroup/buy",
      "panel/BtnGroup/reviveCoin"}},
    {"Scene/GameScene/GameScene.scene.json",
     "WakeUI",
     {"layout/Content", "layout/btnGroup/look", "layout/btnGroup/change"}},
    {"Scene/GameScene/GameScene.scene.json",
     "LevelWakeUI",
     {"layout/Content", "layout/btnGroup/look", "layout/btnGroup/change", "layout/title/bg/Text"}},
    {"Scene/GameScene/GameScene.scene.json",
     "HealthUI",
     {"layout/Content", "layout/btnGroup", "CureItem/title", "CureItem/dsc"}},
    {"Scene/GameScene/GameScene.scene.json",
     "ResultUI",
     {"UI1/scaleAni/Win", "UI1/scaleAni/Lost/num", "UI1/scaleAni/arean/buff",
      "UI1/scaleAni/new/Text", "UI1/scaleAni/Image/info", "UI1/mid", "particleLayer"}},
    {"Scene/GameScene/GameScene.scene.json", "NoviceUI", {"mask", "title", "tip", "bigHand"}},
    {"Scene/GameScene/GameScene.scene.json", "NoviceResultUI", {"UI1/scaleAni", "particleLayer"}},
    {"Scene/GameScene/GameScene.scene.json", "BossUI", {"boss", "scaleAni"}},
    {"Scene/GameScene/GameScene.scene.json", "ChapterAndPassBar", {"Chapter"}},
    {"Battle/BigSkillItem.prefab.json", "", {"scaleAni/board"}},
    {"UIPrefab/Toast.prefab.json", "", {"Image/Title", "Image/Dsc"}},
    {"ui/MsgBox.prefab.json",
     "",
     {"txtTitle", "txtContent", "txtCountDown", "EmptyImage", "btnOk/Text", "btnCancel/Text"}},
    {"ui/Loading.prefab.json",
     "",
     {"progress", "txt_tips", "txt_progress", "img_title", "img_darts"}},
};

// What fills a cell that refers elsewhere. "0", "none" and an empty cell refer to nothing.
enum class Cell {
  One,      // a single value
  Entries,  // `a^x|b^y`: the first part of each entry
  Ranges,   // `a-b#weight|...`: every row from a to b
  Commas,   // `a,b,c`
};

enum class Target { Row, File, Sound, Text };

struct Reference {
  std::string_view table;
  std::string_view column;
  Cell cell;
  Target target;
  std::string_view name;         // the table of a row, or the pattern of a file
  std::string_view itself = "";  // a value that means something of its own, and names nothing
};

constexpr Reference kReferences[] = {
    {"GameLevels", "MapGroup", Cell::Ranges, Target::Row, "MapGroup"},
    {"GameLevels", "Drop", Cell::One, Target::Row, "Drop"},
    {"GameLevels", "Chapter", Cell::One, Target::Row, "Chapter", "-1"},  // -1 is the arena's
    {"GameLevels", "EliteAttributeCorrection", Cell::Entries, Target::Row, "AttrType"},
    {"Bio", "Attributes", Cell::Entries, Target::Row, "AttrType"},
    {"Bio", "Name", Cell::One, Target::File, "Monster/{}.prefab.json"},
    {"Bio", "DeathMusic", Cell::One, Target::Sound, ""},
    {"Bullet", "BulletName", Cell::One, Target::File, "gameother/bullet/{}.prefab.json"},
    {"Bullet", "AttackSound", Cell::One, Target::Sound, ""},
    {"Bullet", "HitSound", Cell::One, Target::Sound, ""},
    {"Bullet", "HitWallSound", Cell::One, Target::Sound, ""},
    {"Equipment", "Quality", Cell::One, Target::Row, "QualityColor"},
    {"Equipment", "Id", Cell::One, Target::Row, "Props"},
    {"Equipment", "BasicAttribute", Cell::Entries, Target::Row, "AttrType"},
    {"Equipment", "ExtraAttribute", Cell::Entries, Target::Row, "AttrType"},
    {"MusicEffect", "Music", Cell::One, Target::Sound, ""},
    {"Ninjutsu", "FrontId", Cell::One, Target::Row, "Ninjutsu"},
    {"Ninjutsu", "CoverId", Cell::Commas, Target::Row, "Ninjutsu"},
    {"Ninjutsu", "Condition", Cell::One, Target::Row, "NinjutsuConditions", "1"},
    {"Ninjutsu", "effect", Cell::Entries, Target::Row, "AttrType"},
    {"Ninjutsu", "Icon", Cell::One, Target::File, "Icon/skill/{}.svg"},
    {"Ninjutsu", "Staricon", Cell::One, Target::File, "Icon/skillboard/{}.svg"},
    {"Ninjutsu", "Name", Cell::One, Target::Text, ""},
    {"Ninjutsu", "Description", Cell::One, Target::Text, ""},
    {"NinjutsuConditions", "Param1", Cell::Commas, Target::Row, "Ninjutsu"},
    {"Props", "Name", Cell::One, Target::Text, ""},
    {"Props", "Description", Cell::One, Target::Text, ""},
    {"AttrType", "Language", Cell::One, Target::Text, ""},
    {"WeaponSpecialPower", "SpecialPower", Cell::One, Target::Row, "Ninjutsu"},
};

}  // namespace moonleaf::pack::needs
