/*
 * Hides a room's monsters on loading and reveals them group by group on a countdown. LoadBio has
 * to run before StartWave, because it reads the two delays from the table. StartWave then arms
 * OnUpdate, which calls NextWave when the countdown falls below zero and stands still during an
 * ultimate.
 */
#include "battle/scene/BioWave.h"

#include "battle/combat/Ids.h"
#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "battle/hud/ParticleManager.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Room.h"
#include "battle/scene/Ultimate.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

using Mode = Globals::GamePlayMode;

constexpr char kAppearEffect[] = "monster_ghost_1b";

std::vector<Monster*> MonstersOf(const SceneObject& group) {
  std::vector<Monster*> monsters;
  for (const SceneObject* child : group.Children()) monsters.push_back(&child->Require<Monster>());
  return monsters;
}

bool IsHeldBack(const Monster* monster) {
  return (monster->isShowByEliteMode && Globals::playMode() != Mode::Elite) ||
         (monster->isShowByChapterMode && Globals::playMode() != Mode::Chapter);
}

}  // namespace

void BioWave::LoadBio() {
  const ComConfigSetting& milliseconds = ComConfigSettings::Require(ConfigId::kWaves);
  startWaveTime_ = milliseconds.Param1 / 1000.0f;
  waveTime_ = milliseconds.Param2 / 1000.0f;
  Room& room = CurRoom();
  for (const Ref<SceneObject> group : wave) {
    for (Monster* monster : MonstersOf(*group)) {
      monster->InitBaseConfig();
      monster->TryElite();
      monster->Owner().SetActive(false);
      // Monsters held back by the mode never appear, so they must not be listed among those of the
      // room.
      if (!room.isPassClear && !IsHeldBack(monster)) room.curMonsterList.emplace_back(monster);
    }
  }
}

void BioWave::StartWave(Action waveOver) {
  if (CurRoom().isPassClear) return Invoke(waveOver);
  waveOver_ = std::move(waveOver);
  isStartWave_ = true;
  curTime = startWaveTime_;
}

void BioWave::OnUpdate() {
  const Ref<GameScene> scene = Globals::gameScene;
  if (!scene || !isStartWave_ || curWaveNum >= std::ssize(wave) || scene->ultimate.isUlting) return;
  // Subtracting the frame time takes 0 below zero, so the next wave comes in this same frame.
  if (CheckCurWaveAllDead()) curTime = 0;
  curTime -= Time::Delta();
  if (curTime < 0) {
    curTime = waveTime_;
    // NextWave uses curWaveNum as the index of the group to release, so the count goes up only
    // afterwards.
    NextWave();
    ++curWaveNum;
  }
  scene->screen.UpdateWaveBar();
}

bool BioWave::CheckCurWaveAllDead() const {
  // Before the first release this looks at group 0, whose living, still hidden monsters let the
  // start delay run. An empty group counts as dead and is followed at once.
  return std::ranges::all_of(MonstersOf(*wave[std::max(curWaveNum - 1, 0)]), &Monster::isDead);
}

void BioWave::NextWave() {
  std::vector<Monster*> monsters = MonstersOf(*wave[curWaveNum]);
  // An empty group among several is passed over without a call of waveOver_.
  if (wave.size() > 1 && monsters.empty()) return;
  std::erase_if(monsters, IsHeldBack);
  // A single wave appears at once, without the effect. A wave whose monsters are all held back
  // only reports that it is over.
  if (wave.size() == 1 || monsters.empty()) {
    for (const Monster* monster : monsters) monster->Owner().SetActive(true);
    return Invoke(waveOver_);
  }
  // Shared by the effects' callbacks: with three monsters it goes from 3 to 0, and the last to
  // appear calls waveOver_.
  const auto awaited = std::make_shared<std::size_t>(monsters.size());
  for (const Monster* monster : monsters) {
    const Ref<SceneObject> object = monster->Owner();
    Globals::gameScene->particleMgr->PlayPE(kAppearEffect, object->Position(),
                                            [this, object, awaited] {
                                              if (!object) return;  // gone with the map, as this is
                                              object->SetActive(true);
                                              if (--*awaited == 0) Invoke(waveOver_);
                                            });
  }
}

}  // namespace moonleaf
