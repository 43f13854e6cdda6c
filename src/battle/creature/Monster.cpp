/*
 * Loads the attributes first, since the bar, the arrow and the AI are set up only if InitConfig
 * succeeds.
 */
#include "battle/creature/Monster.h"

#include "battle/ai/CreatureAI.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

void Monster::OnStart() {
  if (!InitConfig(oldAttr)) return;
  InitBio("MonsterBar", "MonsterTipArrow");
  if (CreatureAI* ai = Owner().Get<CreatureAI>()) ai->Init(*this);
}

}  // namespace moonleaf
