// Shows the frame rate and the memory in use in the bottom left corner of the screen.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace moonleaf {

class Text;

class FpsWatcher {
 public:
  explicit FpsWatcher(float sensitivity);

  // Call once a frame.
  void OnUIUpdate();

  float Value = 0;  // frames a second
  float Sensitivity;

 private:
  Ref<Text> text_;
  std::string fpsText_;
  double lastInterval_;
  int frames_ = 0;
};

}  // namespace moonleaf
