/*
 * Counts the object's text from one whole number to another on unscaled time. ChangeTo stores the
 * range and arms isStartChange; OnUpdate waits out the delay, rewrites the text when the whole
 * number changes, and ends by writing the exact target.
 */
#include "battle/hud/CountingNumber.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace moonleaf {

int CountingNumber::LinearType::ChangeText(float time) const {
  // Taken as a double because the difference of two ints can overflow an int. From 10 to 20 over 2
  // seconds, 0.5 seconds gives trunc(0.25 * 10) = 2, so 12 is shown.
  const double span = static_cast<double>(targetNum) - startNum;
  return ToInt(startNum + std::trunc(Ratio(time, duration) * span));
}

bool CountingNumber::IsInt(std::string_view value) {
  return Trim(value) == value && ParseInt(value).has_value();
}

void CountingNumber::OnStart() { startNum = NumberShown().value_or(startNum); }

void CountingNumber::ChangeTo(int targetNum, float duration, float delay, int startNum,
                              std::string preStr, std::string endStr, int endStrUseNum) {
  // A text with a prefix or suffix is not a bare integer, so the stored startNum is used in its
  // place.
  this->startNum = startNum >= 0 ? startNum : NumberShown().value_or(this->startNum);
  this->delay = delay;
  this->preStr = std::move(preStr);
  this->endStr = targetNum >= endStrUseNum ? std::move(endStr) : "";
  changeText = {this->startNum, targetNum, duration};
  // Counts as already written, so the text stays untouched until the number moves on or the time
  // is up.
  currTime = this->startNum;
  time = 0;
  isStartChange = true;
}

void CountingNumber::OnUpdate() {
  if (!isStartChange) return;
  if (delay > 0) {
    delay -= Time::UnscaledDelta();
    return;
  }
  time += Time::UnscaledDelta();
  if (time >= changeText.duration) {
    isStartChange = false;
    startNum = changeText.targetNum;
    Write(startNum);
  } else if (const int number = changeText.ChangeText(time); number != currTime) {
    Write(number);
  }
}

Text& CountingNumber::num() const { return Owner().Require<Text>(); }

std::optional<int> CountingNumber::NumberShown() const {
  const std::string& shown = num().GetText();
  return IsInt(shown) ? ParseInt(shown) : std::nullopt;
}

void CountingNumber::Write(int number) {
  currTime = number;
  num().SetText(Format("{0}{1}{2}", preStr, number, endStr));
}

}  // namespace moonleaf
