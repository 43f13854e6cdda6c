/*
 * Ties the number to the hero, writes the first health value, then shows or hides the text with
 * the hero.
 */
#include "battle/hud/PlayerValue.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Bio.h"
#include "engine/ui/Text.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void PlayerValue::init(Bio& hero) {
  bio = hero;
  SetHp(hero.attr->curHp);
  Follow();
}

void PlayerValue::OnUpdate() {
  if (bio) SetActive(text, IsCreatureShown());
}

}  // namespace moonleaf
