// The controller of one run, reached through Globals::gameScene. It only coordinates: each concern
// of the battle is a collaborator with its own fields and operations.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/scene/Component.h"

namespace moonleaf {

class ArenaScore;
class BattleLevel;
class BattleScreen;
class Characters;
class Clearing;
class GroundSites;
class Hud;
class Loot;
class MapChoice;
class Offers;
class ParticleManager;
class PauseMenu;
class Portal;
class Results;
class Revive;
class Room;
class RunState;
class SceneObjectPoolManager;
class Seal;
class SkillBag;
class Tutorial;
class Ultimate;

class GameScene : public Component {
  struct Collaborators;
  const std::unique_ptr<Collaborators> collaborators_;

 public:
  GameScene();
  ~GameScene() override;

  // While a panel, a window or an animation has the player's attention, nobody moves or attacks.
  bool IsCloseControl() const;

  RunState& run;
  Room& room;
  MapChoice& maps;
  GroundSites& sites;
  Clearing& clearing;
  Portal& portal;
  Loot& loot;
  SkillBag& skills;
  BattleLevel& level;
  Offers& offers;
  Characters& characters;
  Seal& seal;
  Ultimate& ultimate;
  ArenaScore& arena;
  Revive& revive;
  Results& results;
  PauseMenu& pause;
  BattleScreen& screen;
  Tutorial& tutorial;
  Hud& hud;

  Ref<ParticleManager> particleMgr;
  Ref<SceneObjectPoolManager> poolMgr;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void StandAlone();
  void RestoreRun();

  // Without a place for maps it only holds the state of creatures that others put together.
  bool playsRun_ = false;
};

// The base of the controller's collaborators, which live exactly as long as it does.
class Collaborator {
 public:
  explicit Collaborator(GameScene& scene) : scene_(scene) {}
  Collaborator(const Collaborator&) = delete;
  Collaborator& operator=(const Collaborator&) = delete;

 protected:
  // A panel that the scene lacks is not shown.
  static bool AnyShown(std::initializer_list<Ref<SceneObject>> panels);

  GameScene& scene_;
};

}  // namespace moonleaf
