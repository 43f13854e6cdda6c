// Releases a room's monsters in waves. Each wave is a group object of the map, whose children are
// its monsters. A wave follows when the one before is dead, or when its time is up.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class BioWave final : public Component {
 public:
  // Hides the monsters, and enlists them in a room that is not cleared yet.
  void LoadBio();
  // `waveOver` runs each time that a wave has fully appeared; in a cleared room once, at once.
  void StartWave(Action waveOver);

  std::vector<Ref<SceneObject>> wave;
  int curWaveNum = 0;  // released so far
  float curTime = 0;   // seconds until the next

 private:
  void OnUpdate() override;

  bool CheckCurWaveAllDead() const;
  void NextWave();

  float startWaveTime_ = 0;
  float waveTime_ = 10;
  bool isStartWave_ = false;
  Action waveOver_;
};

}  // namespace moonleaf
