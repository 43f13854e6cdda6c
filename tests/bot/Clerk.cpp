/*
 * Chooses one button at a time from whatever windows and panels are open, and touches it on the
 * screen. Attend sets the pace and holds the finger down for a frame; ChooseButton asks for an
 * answer to the windows, the offers, the revival, the tutorial and the seal, in that order, and
 * the first button found wins. Candidates pass through Pressable, so a hidden or covered button
 * counts as absent. The count of presses in a row keeps it from repeating a choice that leads
 * nowhere.
 */
#include "bot/Clerk.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Skill.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Offers.h"
#include "battle/scene/Revive.h"
#include "battle/scene/Room.h"
#include "battle/scene/Seal.h"
#include "battle/scene/Tutorial.h"
#include "battle/scene/Ultimate.h"
#include "bot/Lookout.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/SkillCards.h"
#include "support/Onscreen.h"

namespace moonleaf::bot {
namespace {

constexpr int kFinger = 98;
// Half a second at 60 frames a second.
constexpr int kThinkingFrames = 30;
constexpr int kPressesToGiveUp = 6;  // then a window's offer must be beyond its means
constexpr float kLowHealth = 0.6f;
constexpr float kRerollChance = 0.3f;
constexpr int kCrowd = 4;  // monsters that are worth an ultimate

// The object itself, if a touch would press it now.
SceneObject* Pressable(Ref<SceneObject> object) {
  if (!IsActive(object)) return nullptr;
  const Control* control = object->GetAbove<Control>();
  return control && control->IsUsable() && test::Onscreen::IsTouchable(*object) ? object.Get()
                                                                                : nullptr;
}

// The order of the list is the order of preference. Entries may be null, which lets callers leave
// out a choice in place.
SceneObject* FirstPressable(std::initializer_list<Ref<SceneObject>> objects) {
  const auto found = std::ranges::find_if(objects, Pressable);
  return found == objects.end() ? nullptr : found->Get();
}

SceneObject* PartOf(Ref<SceneObject> panel, std::string_view path) {
  return IsActive(panel) ? panel->Find(path) : nullptr;
}

SceneObject* AnyButtonOf(Ref<SceneObject> panel) {
  if (!IsActive(panel)) return nullptr;
  for (const Button* button : panel->GetAllBelow<Button>()) {
    if (Pressable(button->Owner())) return &button->Owner();
  }
  return nullptr;
}

// Rare skills are the strong ones; of the common ones, those that raise the plain figures.
float Worth(const Skill& skill) {
  const auto raises = [&](int id) {
    return std::ranges::any_of(skill.attr,
                               [id](auto& entry) { return entry.first == id && entry.second > 0; });
  };
  const bool isPlain = std::ranges::any_of(
      std::array{AttrId::AttackPercent, AttrId::AttackSpeed, AttrId::HpPercent}, raises);
  return skill.config.Star + (isPlain ? 1.5f : 0);
}

SceneObject* AnswerRevive(const Revive& revive) {
  const auto way = [&](const char* name) {
    return PartOf(revive.ReviveUI, std::string("panel/BtnGroup/") + name);
  };
  const int price = ComConfigSettings::Require(ConfigId::kRevive).Param2;
  const bool hasJade = Globals::baseInfo->jade >= price;
  // What costs nothing goes first, then the coin, and jade last and just when there is enough for
  // the price.
  return FirstPressable({way("free"), way("reviveCoin"), hasJade ? way("buy") : nullptr});
}

bool WantsUltimate(const GameScene& scene) {
  const auto foes = std::ranges::count_if(scene.room.curMonsterList, IsAbout, &Ref<Monster>::Get);
  return !scene.IsCloseControl() && foes >= (scene.room.Type() == RoomType::Boss ? 1 : kCrowd);
}

}  // namespace

void Clerk::Attend(const GameScene& scene) {
  // Last frame's touch ends here, before any new one, so a press lasts one frame and the next is a
  // fresh one.
  LiftFinger();
  if (!scene.IsCloseControl()) pressesInRow_ = 0;
  // The counter starts at 0, so the first call acts at once. After that one call in 30 gets past
  // this line, whether or not the last one found a button.
  if (--framesToThink_ > 0) return;
  framesToThink_ = kThinkingFrames;
  const SceneObject* button = ChooseButton(scene);
  if (!button) return;
  finger_ = EventSystem::ScreenPointOf(*button);
  Input::ReportFinger(kFinger, *finger_, true);
  ++pressesInRow_;
}

void Clerk::LiftFinger() {
  // The finger is forgotten as it is reported, so a second call does nothing. The release is at
  // the point of the press.
  if (finger_) Input::ReportFinger(kFinger, *std::exchange(finger_, std::nullopt), false);
}

SceneObject* Clerk::ChooseButton(const GameScene& scene) {
  if (SceneObject* button = AnswerWindow()) return button;
  if (SceneObject* button = AnswerOffer(scene)) return button;
  if (SceneObject* button = AnswerRevive(scene.revive)) return button;
  if (SceneObject* button = AnyButtonOf(scene.tutorial.NoviceUI)) return button;
  const Seal& seal = scene.seal;
  // After six presses in a row the free choice is dropped, which lets the close button have its
  // turn. The ultimate comes last, when no panel wants an answer.
  return FirstPressable(
      {seal.SealUILearn, pressesInRow_ < kPressesToGiveUp ? seal.SealUIFree : nullptr,
       seal.SealUIClose, WantsUltimate(scene) ? scene.ultimate.ultSkill : nullptr});
}

SceneObject* Clerk::AnswerWindow() const {
  using test::Onscreen;
  SceneObject* accept = Onscreen::Find("accept");
  // Accept is listed twice. It normally goes ahead of decline; after six presses it falls behind
  // it, but is still there for a window that has no usable decline.
  return FirstPressable({Onscreen::Find("StandIn/finish"), Onscreen::Find("MsgBox/btnOk"),
                         pressesInRow_ < kPressesToGiveUp ? accept : nullptr,
                         Onscreen::Find("decline"), accept});
}

SceneObject* Clerk::AnswerOffer(const GameScene& scene) {
  const Offers& offers = scene.offers;
  const std::array panels{offers.WakeUI, offers.LevelWakeUI, offers.HealthUI};
  const auto panel = std::ranges::find_if(panels, IsActive);
  if (panel == panels.end()) return nullptr;

  const Player& hero = *scene.room.curPlayer;
  // With a maximum of 100, health below 60 makes it look first for a cell that is not a skill
  // card.
  if (hero.attr->curHp < kLowHealth * Calc::GetFinalHpMax(&hero)) {
    for (SceneObject* cell : PartOf(*panel, "layout/Content")->Children()) {
      if (!cell->Get<BigSkillItem>() && AnyButtonOf(cell)) return AnyButtonOf(cell);
    }
  }
  const auto cards = (*panel)->GetAllBelow<BigSkillItem>();
  const auto isRevealed = [](const BigSkillItem* card) { return Pressable(card->btn->Owner()); };
  // Waits until all the cards can be pressed, or it would choose among the first few to appear.
  // The check for none also protects the max below, which must not get an empty range.
  if (cards.empty() || !std::ranges::all_of(cards, isRevealed)) return nullptr;
  const BigSkillItem* best =
      std::ranges::max(cards, {}, [](const BigSkillItem* card) { return Worth(*card->skill); });
  SceneObject* reroll = Pressable(PartOf(*panel, "layout/btnGroup/change"));
  const bool isDull = Worth(*best->skill) <= 2;
  // The dice come last in the condition, so they are rolled just when a reroll is possible and the
  // best card is worth 2 or less, such as one of two stars that is not plain.
  return reroll && isDull && dice_.Roll(kRerollChance) ? reroll : &best->btn->Owner();
}

}  // namespace moonleaf::bot
