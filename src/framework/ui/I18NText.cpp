#include "framework/ui/I18NText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/ui/I18N.h"

namespace moonleaf {

// Rebuilding at once also refits the object's own size to the new text.
void I18NText::OnEnable() {
  if (Text* text = Owner().Get<Text>())
    text->SetText(I18N::Get(langId, std::span<const FormatArg>()));
  if (Owner().Get<RectTransform>()) Layout::RebuildNow(Owner());
}

}  // namespace moonleaf
