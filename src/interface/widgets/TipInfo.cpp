/*
 * Fills a tooltip's two texts from their localisation keys and moves the object that owns it into
 * place.
 */
#include "interface/widgets/TipInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/I18N.h"

namespace moonleaf {

void TipInfo::Init(std::string_view titleText, std::string_view dscText, Vec2 pos) {
  title->SetText(I18N::Get(titleText));
  dsc->SetText(I18N::Get(dscText));
  Owner().SetPosition(pos);
}

}  // namespace moonleaf
