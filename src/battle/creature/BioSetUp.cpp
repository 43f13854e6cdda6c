// From an object in a map to a creature with its row, attributes, widgets and weapons.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Ids.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/Monster.h"
#include "battle/globals/BattleLayers.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/hud/BioBar.h"
#include "battle/hud/TipArrow.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Room.h"
#include "battle/weapons/AimRay.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Template.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TableText.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

// Set-up runs in stages that lean on each other. OnCreate collects the components, InitConfig
// finds the row and turns it into attributes, health, split children and copies, and InitBio then
// hangs the bar, shadow, arrow and weapons on the result. InitBio reads the row and the types that
// InitConfig fills in, so it has to come after a successful InitConfig.
constexpr float kShadowLift = 0.05f;

// Text that holds no range leaves both attributes as they were.
void SetRange(AttrType& min, AttrType& max, std::string_view text) {
  if (const auto range = TableText::ReadRange(text)) {
    min.SetVal(range->min);
    max.SetVal(range->max);
  }
}

// Each list counts from 0 by itself, so a ranged and an extra weapon can have the same index.
void InitEach(const auto& weapons, Bio& owner) {
  for (int index = 0; const auto& weapon : weapons) weapon->Init(owner, index++);
}

}  // namespace

// The group is shared so that AdoptGroup can carry it over to another body.
Bio::Bio() : attr(std::make_shared<AttrTypeGroup>()) {}

void Bio::OnCreate() {
  Filp = Owner().Find("Filp");
  if (!ShootPoint) ShootPoint = Owner();
  Owner().SetLayer(BattleLayers::kBio);
  ani = Owner().Get<BioAnimation>();
  fsm = Owner().Get<Fsm2d>();
  seeker = Owner().Get<Seeker>();
  ray = Owner().GetBelow<AimRay>(true);
  if (ray) ray->bio = this;
  attr->Init();
  attr->BindBio(*this);
}

void Bio::OnDestroy() {
  if (bar) bar->Owner().Destroy();
  // The arrow hangs under the screen and not under this object, so it would otherwise outlive the
  // creature.
  if (tipArrow) tipArrow->Destroy();
}

void Bio::InitBaseConfig() {
  // A row set beforehand is kept; otherwise the object's name is the key, so renaming an object in
  // a map changes what it becomes.
  if (!config) config = BioSettings::GetByName(Owner().Name());
  if (!config) return Log::Error("{0} not find for bio setting by id {1}", Owner().Name(), id);
  id = config->Id;
  bt = static_cast<BioType>(config->BioType);
  pt = static_cast<PlatformType>(config->PlatformType);
  at = static_cast<AtkType>(config->AtkType);
}

// The order counts: the row gives the base values, the room's difficulty scales them, and the
// health is filled from the maximum that results. False means that no row was found and none of
// these steps ran.
bool Bio::InitConfig(std::shared_ptr<AttrTypeGroup> oldAttr) {
  InitBaseConfig();
  if (!config) return false;
  // Has to be read before the group is moved away below. A group handed over keeps its current
  // health unless it is marked for a reset.
  const bool keepsHealth = oldAttr && !oldAttr->isResetTempAttr;
  if (oldAttr) AdoptGroup(std::move(oldAttr));
  ApplyRow();
  InitPassDifficulty();
  InitDeathSplit();
  InitCopy();
  if (!keepsHealth) FillHealth();
  ApplyMapAttributes();
  return true;
}

// A frog stays the creature that it was in all but its looks and its way of moving.
void Bio::AdoptGroup(std::shared_ptr<AttrTypeGroup> group) {
  attr = std::move(group);
  // Tested on this body's own row, because the lines below put the former creature's row in its
  // place.
  isFrog = config->Id == BioId::kFrog;
  if (isFrog && attr->bio && attr->bio->config) {
    config = attr->bio->config;
    bt = static_cast<BioType>(config->BioType);
    at = static_cast<AtkType>(config->AtkType);
  }
  // Comes last, since the lines above still need attr->bio to be the former body.
  attr->BindBio(*this);
}

void Bio::ApplyRow() {
  level = config->Level;
  attr->Hp.SetVal(config->Hp);
  attr->Attack.SetVal(config->Attack);
  attr->Defense.SetVal(config->Defense);
  SetRange(attr->FirstMinAttackInterval, attr->FirstMaxAttackInterval, config->FirstFlash);
  SetRange(attr->MinAttackInterval, attr->MaxAttackInterval, config->Flash);
  // Applied after the fixed columns, so an entry for one of those attributes has the final word.
  for (const auto& [attrId, value] : TableText::Attributes(config->Attributes)) {
    attr->SetValue(attrId, value);
  }
}

// The room's bonus is part of what is scaled here, and is added again at every reading. The tables
// are tuned to that.
void Bio::InitPassDifficulty() {
  if (!Globals::gameScene || bt == BioType::player) return;
  const GameLevelsSetting* room = CurRoom().curGameLevelConfig;
  if (!room) return;
  // The difficulty is a percentage: 150 turns 200 health into 300, and 100 changes nothing.
  attr->Hp.SetVal(attr->Hp.Val() * (room->HpDifficulty / 100.0f));
  attr->Attack.SetVal(attr->Attack.Val() * (room->AttackDifficulty / 100.0f));
}

bool Bio::HasDeathSplit() const { return config && !TableText::IsNone(config->DeathSplit); }

// The text is an id and a count: "12^3" makes three creatures of id 12. They are made now but kept
// inactive until SbowDeathSplit brings them out. Text with fewer than two numbers means no split.
void Bio::InitDeathSplit() {
  const std::vector<int> idAndCount = TableText::Ints(config->DeathSplit, '^');
  if (idAndCount.size() < 2 || !Globals::gameScene) return;
  for (int i = 0; i < idAndCount[1]; ++i) {
    Monster* child = CurRoom().AddBio(idAndCount[0], GetPos());
    // The remaining rounds ask for the same id, so one failure ends them all.
    if (!child) return;
    child->Owner().SetActive(false);
    child->isSubBio = true;
    subChildList.emplace_back(child);
  }
}

// Gates the copies as well as the elite roll.
bool Bio::CanBeElite() const {
  return Globals::gameScene && Globals::playMode() == Globals::GamePlayMode::Elite && IsMonster() &&
         config && config->Id != BioId::kDaruma;
}

void Bio::InitCopy() {
  if (!CanBeElite() || isCopy) return;
  Room& room = CurRoom();
  const ComConfigSetting* copies = ComConfigSettings::Get(ConfigId::kCopies);
  // The limit is checked once for a batch, not for each copy: with Param4 at 4, Param3 at 2 and 3
  // made so far, the batch goes ahead and the count becomes 5.
  if (!copies || room.copynum >= copies->Param4) return;
  const float chance = bt == BioType::boss ? room.curBossCopyWeight : room.curNormalCopyWeight;
  if (!Random::Game().Roll(chance)) return;
  for (int i = 0; i < copies->Param3; ++i) {
    if (Monster* copy = room.AddBio(config->Id, GetSafePos(*this, GetPos(), {}))) {
      copy->TryElite();
      copy->isCopy = true;
    }
  }
  room.copynum += copies->Param3;
}

void Bio::TryElite() {
  if (!CanBeElite()) return;
  const Room& room = CurRoom();
  isElite = Random::Game().Value() < (bt == BioType::boss ? room.eliteBoss : room.eliteNormal);
  // Set for both results, so a failed roll also switches the outline off.
  SetActiveX(outLine, isElite);
}

// The hero goes on with the health saved in the run, where 0 counts as nothing saved; others start
// full. Clearing isResetTempAttr lets the next body that takes over this group keep its health.
void Bio::FillHealth() {
  attr->isResetTempAttr = false;
  const float saved = bt == BioType::player ? RunSave::CurHp.Get() : 0;
  attr->curHp = saved > 0 ? saved : Calc::GetFinalHpMax(this);
  SaveHealth();
}

// The room can override attributes for one id. MoveMode is settled after that, because the
// override may include it; without one the row decides.
void Bio::ApplyMapAttributes() {
  if (Globals::gameScene) {
    const std::vector<MapAttr>& forced = CurRoom().mapAttrList;
    const auto own = std::ranges::find(forced, config->Id, &MapAttr::id);
    if (own != forced.end()) {
      for (const auto& [attrId, value] : own->attr) MapAttrExt.Set(attrId, value);
    }
  }
  const float* mode = MapAttrExt.Find(AttrId::MoveType);
  MoveMode = mode ? ToInt(*mode) : config->MoveMode;
}

void Bio::InitBio(std::string_view followBarName, std::string_view tipArrowName) {
  // Ties the end of the death animation to DeadedCallback. Without it, a body that dies by
  // animation would neither be removed nor reward its killer.
  ani->deadAniPlayOverCallback = [this] { DeadedCallback(); };
  if (GameScene* scene = Globals::gameScene.Get()) {
    drops_.InitKillValue(*this, *scene);
    displayDropNum += drops_.CalcMakeDeadItem(*this, *scene);
    // The scene's total grows when the creature is set up, long before it dies and drops anything.
    scene->loot.allDropNum += displayDropNum;
  }
  InitBar(followBarName);
  InitWeapons();
  if (pt == PlatformType::ground) InitShadow();
  InitTipArrow(tipArrowName);
}

// Gives null when the prefab cannot be loaded, so callers must check and do without the part.
SceneObject* Bio::MakePart(std::string_view name, SceneObject* parent) {
  const auto pattern = Globals::LoadSync<Template>(Format("gameother/{0}.prefab", name));
  return pattern ? &pattern->Instantiate(parent) : nullptr;
}

void Bio::InitBar(std::string_view name) {
  SceneObject* widget = MakePart(Format("widget/{0}", name), &Owner());
  if (!widget) return;
  bar = widget->Require<BioBar>();
  bar->init(*this);
  // An Npc gets a bar too, but hidden: TransformHP ignores a creature that has none.
  widget->SetActive(bt != BioType::Npc);
  widget->SetPosition(Overhead());
}

void Bio::InitWeapons() {
  InitEach(rangedWeapon, *this);
  InitEach(rangedWeaponEx, *this);
  InitEach(meleeWeapon, *this);
}

void Bio::InitShadow() {
  SceneObject* shadow = MakePart("shadow", &Owner());
  if (!shadow) return;
  const Bounds body = displayCollider->GetBounds();
  shadow->SetPosition({body.Center().x, body.min.y + kShadowLift});
  // Three ways of leaving the ground hide the shadow, and landing shows it again.
  for (Signal<>* takeOff : {&fsm->onJump, &fsm->onFallingAll, &fsm->onFreedomAreaing}) {
    takeOff->Connect(*shadow, [shadow] { shadow->SetActive(false); });
  }
  fsm->onGround.Connect(*shadow, [shadow] { shadow->SetActive(true); });
}

void Bio::InitTipArrow(std::string_view name) {
  if (!Globals::gameScene) return;
  tipArrow = MakePart(Format("widget/{0}", name), Globals::gameScene->screen.tipArrowParent.Get());
  if (tipArrow) tipArrow->Require<TipArrow>().Init(*this);
}

}  // namespace moonleaf
