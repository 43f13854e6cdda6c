/*
 * Builds the collaborators of a run, starts them in a fixed order, drives them each frame and
 * undoes the shared state at the end. OnCreate chooses or restores the run before it builds the
 * room, and OnUpdate holds most of its work back until the map is loaded. The collaborators reach
 * one another through the references of the GameScene that they all share. Without a parent for
 * maps, playsRun_ stays false and both OnCreate and OnDestroy stop after setting the globals.
 */
#include "battle/scene/GameScene.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Clearing.h"
#include "battle/scene/GroundSites.h"
#include "battle/scene/Hud.h"
#include "battle/scene/Loot.h"
#include "battle/scene/MapChoice.h"
#include "battle/scene/Offers.h"
#include "battle/scene/PauseMenu.h"
#include "battle/scene/Portal.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "battle/scene/Seal.h"
#include "battle/scene/SkillBag.h"
#include "battle/scene/Tutorial.h"
#include "battle/scene/Ultimate.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/log/Log.h"
#include "framework/ui/GUIBridge.h"
#include "framework/ui/UIModule.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/ads/AdMob.h"
#include "interface/widgets/ToastManager.h"

namespace moonleaf {

// The members are built in the order written here and destroyed in reverse. They are built while
// the references in GameScene are still unbound, so a collaborator's constructor may keep the
// scene but must not reach another collaborator through it.
struct GameScene::Collaborators {
  GameScene& scene;
  RunState run{scene};
  Room room{scene};
  MapChoice maps{scene};
  GroundSites sites{scene};
  Clearing clearing{scene};
  Portal portal{scene};
  Loot loot{scene};
  SkillBag skills{scene};
  BattleLevel level{scene};
  Offers offers{scene};
  Characters characters{scene};
  Seal seal{scene};
  Ultimate ultimate{scene};
  ArenaScore arena{scene};
  Revive revive{scene};
  Results results{scene};
  PauseMenu pause{scene};
  BattleScreen screen{scene};
  Tutorial tutorial{scene};
  Hud hud{scene};
};

GameScene::GameScene()
    : collaborators_(new Collaborators{*this}),
      run(collaborators_->run),
      room(collaborators_->room),
      maps(collaborators_->maps),
      sites(collaborators_->sites),
      clearing(collaborators_->clearing),
      portal(collaborators_->portal),
      loot(collaborators_->loot),
      skills(collaborators_->skills),
      level(collaborators_->level),
      offers(collaborators_->offers),
      characters(collaborators_->characters),
      seal(collaborators_->seal),
      ultimate(collaborators_->ultimate),
      arena(collaborators_->arena),
      revive(collaborators_->revive),
      results(collaborators_->results),
      pause(collaborators_->pause),
      screen(collaborators_->screen),
      tutorial(collaborators_->tutorial),
      hud(collaborators_->hud) {}

// Defined here because the unique_ptr needs the complete Collaborators type to delete it, and the
// header only declares that type.
GameScene::~GameScene() = default;

void GameScene::OnCreate() {
  Globals::gameScene = this;
  // The parent for maps decides whether this scene plays a run; the later methods rely on this
  // flag.
  playsRun_ = static_cast<bool>(room.mapParent);
  if (!playsRun_) return;
  const Ref<Camera> windows = UIModule::Instance().UICamera;
  windows->type = CameraType::Overlay;
  Globals::cameraAdapter->main->stack.push_back(windows);
  run.curPlayerAttr->Init();
  run.curPlayerAttr->isResetTempAttr = true;

  run.ChooseStart();
  // Comes after ChooseStart, so that the chapter and pass set by StandAlone win, and before the
  // first test of isSingleOpen, which it sets.
  if (!Globals::audioMgr) StandAlone();
  if (!run.isSingleOpen) AdMob::ClearMainSceneAD();
  run.EnterMode();
  RestoreRun();
  offers.PreloadCards();
  particleMgr->Init();
  room.Init();
  hud.ShowCoins();
  // A room restored as cleared is skipped by Clearing::Update, which would otherwise open the
  // door, so it is opened here.
  if (room.isPassClear && room.isLoadedMap) portal.OpenAirDoor();
}

// Without the start scene, a fresh run of the first chapter is played for testing.
void GameScene::StandAlone() {
  Log::LogLevel = LogLevel::Warning;
  run.isSingleOpen = true;
  Globals::audioMgr = Owner().Add<AudioManager>();
  Globals::testMode = true;
  Globals::ClearGameSceneHistory(true);
  run.chapter = 1;
  run.pass = 0;
}

// Both bags are read before InitSkill, which has to find them filled.
void GameScene::RestoreRun() {
  run.Restore();
  room.Restore();
  maps.Restore();
  loot.ReadDropList();
  level.Restore();
  revive.Restore();
  characters.Restore();
  arena.ReadAreaScore();
  skills.ReadSkillBag();
  skills.ReadNoodlesBookBag();
  skills.InitSkill();
  offers.ReadCurTryWakeList();
  ultimate.ReadUltSkill();
  pause.Init();
}

void GameScene::OnUpdate() {
  if (playsRun_) level.UpdateTexts();
  // The clearing check must wait for the map: a monster list that is still empty would count as a
  // cleared room.
  if (!room.isLoadedMap) return;
  clearing.Update();
  pause.PauseCoolUIUpdate();
  revive.ReviveUIUpdate();
}

void GameScene::OnDestroy() {
  Globals::gameScene = nullptr;
  Globals::ReplaceadsCallback = nullptr;
  if (!playsRun_) return;
  GUIBridge::ForgetPreparedTemplates();
  if (!run.isSingleOpen) AdMob::ClearGameSceneAD();
  Globals::RandomStop(Portal::kHum);
  // Running tweens hold callbacks into the collaborators, such as the one in Hud::ShowBossUI, so
  // they end before the map and the collaborators go.
  Tween::KillAllInScene(Owner());  // the menu may have started its own already
  // The time scale outlives the scene, so a run left while paused or slowed would otherwise pass
  // its speed on.
  Time::SetScale(1);
  room.ReleaseMap();
  if (!run.isSingleOpen && Globals::toastMgr) Globals::toastMgr->ClearAll();
  if (const Ref<Camera> windows = UIModule::Instance().UICamera) windows->type = CameraType::Base;
}

// One holder is enough, and the tests stop at the first that answers yes. A new panel that should
// freeze the fight has to be added to this chain.
bool GameScene::IsCloseControl() const {
  return room.HoldsControl() || pause.HoldsControl() || results.HoldsControl() ||
         revive.HoldsControl() || offers.HoldsControl() || seal.HoldsControl() ||
         characters.HoldsControl() || ultimate.isUlting;
}

bool Collaborator::AnyShown(std::initializer_list<Ref<SceneObject>> panels) {
  return std::ranges::any_of(panels, IsActive);
}

}  // namespace moonleaf
