/*
 * Sets up a GameScene by hand and puts heroes, monsters and skills into it. The constructor fills
 * the scene with managers, a canvas, parents for spawned objects, drop templates and the room's
 * outline; the Add methods and Learn then enter what they make in that same scene. Prefabs come
 * through Load, which turns a missing one into an exception.
 */
#include "support/Battle.h"

#include "battle/combat/Skill.h"
#include "battle/creature/BioAnimation.h"
#include "battle/globals/BattleLayers.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Loot.h"
#include "battle/scene/RunState.h"
#include "battle/scene/SkillBag.h"
#include "battle/weapons/BulletManager.h"
#include "engine/app/Application.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/util/SceneObjectPoolManager.h"
#include "support/Level.h"

namespace moonleaf::test {
namespace {

// Takes the name without its extension, and throws with that name instead of handing a null
// template to the callers, which use the result unchecked.
std::shared_ptr<Template> Load(const std::string& name) {
  auto pattern = Globals::LoadSync<Template>(name + ".prefab");
  if (!pattern) throw std::runtime_error(name + " has not been packed");
  return pattern;
}

// Gives the canvas that fills its view.
SceneObject& AddCamera(Vec2 center) {
  SceneObject& eye = ObjectAt(center, Layers::kDefault, "camera");
  auto& adapter = eye.Add<CameraAdapter>();
  adapter.main = eye.Add<Camera>();
  adapter.main->isMain = true;
  adapter.viewport = eye.Add<BoxCollider>();
  adapter.mainCanvas = SceneObject::Create("canvas").Add<Canvas>();
  adapter.mainCanvas->SetMode(CanvasMode::Camera);
  adapter.mainCanvas->SetWorldCamera(adapter.main);
  return adapter.mainCanvas->Owner();
}

// The sources of the effects, for the catalogue itself is packed only as a part of the real scene.
void AddEffects(GameScene& scene) {
  scene.particleMgr = scene.Owner().Add<ParticleManager>();
  const Path bundles = Application::ContentFolder() / "Bundles/Linux/effect";
  for (const auto& file : std::filesystem::directory_iterator(bundles)) {
    // Only the stem of each bundle's file name counts: a file "spark.x" is loaded as
    // "Effect/spark.prefab".
    scene.particleMgr->preloadList.push_back(Load("Effect/" + file.path().stem().string()));
  }
  // Comes after the loop, so that the preload list is complete when the manager initialises.
  scene.particleMgr->Init();
}

}  // namespace

// The scene is the last member, so the game before it is already running when this creates the
// first object.
Battle::Battle(const Bounds& area) : scene(SceneObject::Create("GameScene").Add<GameScene>()) {
  scene.run.chapter = 1;
  scene.run.curPlayerAttr->Init();
  scene.run.curPlayerAttr->isResetTempAttr = true;
  scene.poolMgr = scene.Owner().Add<SceneObjectPoolManager>();
  scene.Owner().Add<BulletManager>();
  AddEffects(scene);

  scene.screen.tipArrowParent = AddCamera(area.Center());
  scene.screen.NumParent = SceneObject::Create("numbers");
  scene.screen.particleParent = SceneObject::Create("effects");
  scene.loot.coinParent = scene.loot.equipParent = SceneObject::Create("drops");
  scene.loot.coin = Load("gameother/drop/coin");
  scene.loot.prop = Load("gameother/drop/prop");
  scene.loot.love = Load("gameother/drop/love");
  scene.loot.score = Load("gameother/drop/score");

  scene.room.sel = kGround;
  scene.room.bioLayer = LayerMask::Of(BattleLayers::kBio);
  scene.room.box = SceneObject::Create("map").Add<PolygonCollider>();
  // Half a unit wider than the area on each side: a room from (-5.5, 0) to (5.5, 6) gets an
  // outline from (-6, -0.5) to (6, 6.5). The corners go round in order, starting at the lower
  // left.
  const auto [min, max] = area.Grown(0.5f);
  scene.room.box->SetPoints({min, {max.x, min.y}, max, {min.x, max.y}});
}

Player& Battle::AddArmedHero(Vec2 pos) {
  Player& hero = Load("Monster/Player")->Instantiate().Require<Player>();
  hero.Owner().SetPosition(pos);
  hero.ani->StartAniState();
  // The room holds one current player, so a second hero takes the place of the first.
  scene.room.curPlayer = hero;
  return hero;
}

// Clears both weapon lists before the next frame, in which the hero starts.
Player& Battle::AddHero(Vec2 pos) {
  Player& hero = AddArmedHero(pos);
  hero.rangedWeapon.clear();
  hero.rangedWeaponEx.clear();
  return hero;
}

// The row lives in a deque, whose elements stay put when more are added at the end, so the
// returned reference and the monsters' pointers to it hold as long as the Battle. The size is read
// after the insertion, so the ids run 901, 902 and so on.
BioSetting& Battle::NewRow(BioType kind) {
  constexpr int kFirstId = 900;
  BioSetting& row = rows_.emplace_back();
  row.Id = kFirstId + static_cast<int>(rows_.size());
  row.Name = "dummy";
  row.BioType = static_cast<int>(kind);
  row.Hp = 100;
  row.Attack = 10;
  return row;
}

// The monster keeps a pointer to the row, so the row must outlive it, and changes made to it later
// can still be seen through that pointer.
Monster& Battle::AddMonster(Vec2 pos, const BioSetting& row) {
  SceneObject& object = SceneObject::Create(row.Name);
  // Stays inactive until its components are complete and set up.
  object.SetActive(false);
  object.SetPosition(pos);
  Load("Monster/Player")->Root().Find("Filp")->Copy(&object);
  auto& monster = object.Add<Monster>();
  monster.config = &row;
  // Needs the config set above, and goes before the reads of the monster's kind below.
  monster.InitBaseConfig();
  monster.tt = monster.bt == BioType::Npc ? TeamType::Our : TeamType::Enemy;
  object.Add<Fsm2d>().staticEnvLayerMask = kGround;
  object.Add<BioAnimation>();
  object.Add<RigidBody>();
  auto& box = object.Add<BoxCollider>();
  box.SetSize({0.5f, 0.96f});
  box.isTrigger = true;
  monster.displayCollider = box;
  object.SetActive(true);
  // Other kinds, such as an Npc, take part in the battle without being in this list.
  if (monster.IsMonster()) scene.room.curMonsterList.emplace_back(monster);
  return monster;
}

SkillPtr Battle::Learn(int skillId) {
  return scene.skills.curSkillBag.emplace_back(Skill::FromId(skillId));
}

// The attacker may be null, and the hit then has no source. The amount is set apart from the other
// fields, through SetAmount.
void Battle::Hurt(Bio& victim, float amount, Bio* attacker) {
  Calc::HurtInfo hurt{.fire = attacker, .target = victim, .isForce = true};
  hurt.SetAmount(amount);
  victim.TransformHP(hurt);
}

void Battle::RigDice(float draw) {
  // The lambda copies the number, as it is called after this function has returned.
  Random::Game().Rig([draw] { return draw; });
}

}  // namespace moonleaf::test
