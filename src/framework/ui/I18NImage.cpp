/*
 * Compares each entry's language exactly with Globals::langId and goes on after a match; an object
 * without an Image is left alone.
 */
#include "framework/ui/I18NImage.h"

#include "battle/globals/Globals.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace moonleaf {

void I18NImage::OnEnable() {
  Image* image = Owner().Get<Image>();
  if (!image) return;
  for (const I18NImg& entry : imageList) {
    if (entry.langId == Globals::langId) image->SetSprite(entry.sprite);
  }
}

}  // namespace moonleaf
