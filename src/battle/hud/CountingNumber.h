// Rolls the text on its object from one whole number to another, also while the game is paused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace moonleaf {

class Text;

class CountingNumber final : public Component {
 public:
  struct LinearType {
    int ChangeText(float time) const;

    int startNum = 0;
    int targetNum = 0;
    float duration = 0;
  };

  // A negative `startNum` starts from the number shown. `endStr` is written only if the target is
  // `endStrUseNum` or more.
  void ChangeTo(int targetNum, float duration, float delay = 0, int startNum = -1,
                std::string preStr = "", std::string endStr = "", int endStrUseNum = 0);
  static bool IsInt(std::string_view value);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Text& num() const;
  std::optional<int> NumberShown() const;
  void Write(int number);

  LinearType changeText;
  int startNum = 0;  // the number last reached
  int currTime = 0;  // the number last written
  bool isStartChange = false;
  float time = 0;
  float delay = 0;
  std::string preStr;
  std::string endStr;
};

}  // namespace moonleaf
