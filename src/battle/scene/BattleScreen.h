// The parts of the display that are always there, and the places for those that come and go.
#pragma once

#include <string>

#include "battle/scene/GameScene.h"

namespace moonleaf {

class CanvasGroup;
class Template;
class Text;
class TipInfo;
class ToastManager;

class BattleScreen : Collaborator {
 public:
  using Collaborator::Collaborator;

  // A toast; it takes texts.
  void PlayTip(const std::string& titleText, const std::string& dscText);
  // The tooltip; it takes the keys of texts.
  void ShowTipInfo(const std::string& title, const std::string& dsc, Vec2 pos);
  void HideTipInfo();
  void PlayHurtBox();
  void UpdateWaveBar();

  // Set in the scene.
  Ref<SceneObject> tipArrowParent;
  Ref<SceneObject> NumParent;  // of floating texts
  Ref<SceneObject> particleParent;
  Ref<CanvasGroup> HurtBox;
  Ref<ToastManager> toastMgr;
  Ref<SceneObject> tipParent;
  std::shared_ptr<Template> tip;
  Ref<TipInfo> tipinfo;  // shown through its parent
  Ref<SceneObject> WaveBar;
  Ref<Text> waveText;
  Ref<Text> coolText;
};

}  // namespace moonleaf
