// Touching the hero: a foe bumps it, and a friend offers its service.
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Characters.h"

namespace moonleaf {
namespace {

constexpr float kBumpHop = 0.5f;  // the height to which a walker bounces the hero

}  // namespace

void Bio::OnTriggerEnter(Collider& other) {
  if (bt == BioType::player || isDead || isFlashing) return;
  Bio* hero = OfDisplayCollider(other);
  if (!hero || hero->bt != BioType::player) return;
  if (tt != TeamType::Our) return Bump(*hero);
  if (isUse || !Globals::gameScene) return;
  isUse = true;
  Globals::gameScene->characters.Use(*this);
}

void Bio::Bump(Bio& hero) {
  Calc::HurtInfo hurt = Calc::GetHurt(this, &hero, AtkType::melee, HurtType::bump);
  hurt.isHit = Calc::IsHit(*this, hero);
  if (hurt.isHit && !hero.isDead) {
    if (pt == PlatformType::ground) {
      hero.fsm->Jump(kBumpHop);
    } else if (!hero.IsGod()) {
      Dash(*this, hero, GetPos(), true, 0);
    }
    hero.ani->spine->PlayHurt();
  }
  hero.TransformHP(std::move(hurt));
}

}  // namespace moonleaf
