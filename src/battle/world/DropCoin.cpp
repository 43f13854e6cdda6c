/*
 * Takes a drop from the toss to its collection. A landing starts a short rest, which runs down
 * only once `isCanBomb` is set from outside; then the drop homes in on the hero, and touching him
 * collects it. Items move just as coins do and add only their picture, glow and count.
 */
#include "battle/world/DropCoin.h"

#include "battle/combat/Ids.h"
#include "battle/creature/Player.h"
#include "battle/globals/BattleLayers.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Room.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "framework/settings/Settings.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

constexpr float kTossLean = 0.5f;
constexpr float kTossSpeed = 3;    // at a gravity scale of 1
constexpr float kRestTime = 0.6f;  // seconds
constexpr float kReach = 0.05f;
constexpr float kEquipmentScale = 0.2f;
constexpr float kItemScale = 0.4f;

}  // namespace

// Speed grows with gravity, so the time in the air stays the same: a scale of 2 gives 6 units a
// second.
void DropCoin::Toss(Vec2 origin) { Throw(origin, kTossLean, kTossSpeed * rb().gravityScale); }

void DropCoin::Bomb() {
  PickUp::Bomb();
  isBomb = true;
}

void DropCoin::OnCollisionEnter(const Collision& collision) {
  // Other layers neither land it nor restart its rest.
  if (collision.collider->Owner().Layer() != BattleLayers::kStaticEnvironment) return;
  isLand = true;
  curLandedToFlyTime = kRestTime;
}

void DropCoin::OnTriggerEnter(Collider& other) {
  isTouchPlayer |= isCanBomb && isLand && IsHero(other);
}

void DropCoin::OnStep() {
  if (!isCanBomb || isBomb || !CurHero()) return;
  curLandedToFlyTime = std::max(0.0f, curLandedToFlyTime - Time::kStep);
  if (curLandedToFlyTime == 0) {
    // As a trigger it passes through solid things on its way, and no further collision can restart
    // the rest.
    c2d().isTrigger = true;
    FlyTo(CurHero()->GetPos(), kReach);
  }
  if (isLand && isTouchPlayer) Collect();
}

void DropCoin::Collect() {
  Globals::RandomPlay("coinCollect");
  Bomb();
  Loot& loot = Globals::gameScene->loot;
  // It must leave the list before it is destroyed, or the list would keep a dead entry.
  std::erase(loot.curDropCoin, Ref<DropCoin>(this));
  ++loot.allDropBombNum;
  Vanish();
}

void DropProp::Init(int configID, int num) {
  const PropsSetting* row = PropsSettings::Get(configID);
  if (!row) return;
  isEquip = row->Type == ItemType::kEquipment;
  SetActive(board, isEquip);
  if (isEquip) ShowGlow(configID);
  // Equipment shows its glow and other items their count, never both.
  SetActive(text, !isEquip);
  text->text = Format("x{0}", num);
  ico->Owner().SetLocalScale(Vec2(isEquip ? kEquipmentScale : kItemScale));
  Globals::SetSprite(ico.Get(),
                     Format("Icon/{0}/ico/{1}.png", isEquip ? "equip" : "prop", row->Icon));
}

void DropProp::ShowGlow(int equipmentId) {
  const EquipmentSetting* equipment = EquipmentSettings::Get(equipmentId);
  const auto* quality = equipment ? QualityColorSettings::Get(equipment->Quality) : nullptr;
  // Without a quality row the board keeps the picture it had.
  if (quality) Globals::SetSprite(board.Get(), "Icon/equip/light/" + quality->Droplight + ".png");
}

}  // namespace moonleaf
