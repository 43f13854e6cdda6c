// The screen that covers a change of scene. Globals shows it, and the entry updates it.
#pragma once

#include "engine/core/Signal.h"
#include "framework/ui/UIController.h"

namespace moonleaf {

class Image;
class Slider;
class Text;

class LoadingUI : public UIController {
 public:
  LoadingUI() : UIController("Loading") {}

  void OnInit() override;
  void OnOpen(const ValueList& args) override;
  void OnClose() override;
  void Update();

  void SetTips(std::string text);
  void SetProgress(float value);
  // Lets the bar creep by itself: briskly up to `start`, then slowly up to `end`.
  void SetFixProgress(float start, float end);
  void ResetFixProgress(float start) { fixedStart_ = start; }
  // Fills the bar. Each frame counts as one physics step of the delay.
  void SetDelayProgress(float seconds, Action callback);

  Ref<Slider> Progress;
  Ref<Image> img_darts;

 private:
  void Creep();
  void ShowProgress(float value, std::string_view pattern);

  Ref<Text> tipsText_;
  Ref<Text> progressText_;
  Ref<SceneObject> title_;
  std::string tips_;
  bool creeps_ = false;
  float fixedStart_ = 0;
  float fixedEnd_ = 0;
  bool delays_ = false;
  int delayFrames_ = 0;
  Action callback_;
};

}  // namespace moonleaf
