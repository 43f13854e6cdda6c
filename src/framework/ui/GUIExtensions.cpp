/*
 * Passes a value on to a text or slider if the part exists, and otherwise logs an error unless the
 * caller has turned that off.
 */
#include "framework/ui/GUIExtensions.h"

#include "framework/log/Log.h"

namespace moonleaf {

void GUIExtensions::SetText(Ref<Text> text, std::string_view strText, bool riase_error) {
  if (text) return text->SetText(strText);
  if (riase_error) Log::Error("SetText failed ,text is null");
}

void GUIExtensions::SetValue(Ref<Slider> slider, float value, bool riase_error) {
  // A difference no greater than this counts as unchanged.
  constexpr float kLeastChange = 1e-11f;
  if (!slider) {
    if (riase_error) Log::Error("SetValue failed ,go is null");
  } else if (std::abs(slider->GetValue() - value) > kLeastChange) {
    slider->SetValue(value);
  }
}

}  // namespace moonleaf
