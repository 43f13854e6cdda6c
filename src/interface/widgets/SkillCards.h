// The cards that show a skill: a small one with its name and icon, and the big one of an offer.
#pragma once

#include <functional>

#include "battle/combat/CombatTypes.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Button;
class Image;
class Marquee;
class SkeletonGraphic;
class Text;
struct NinjutsuSetting;

void SetSkillIcon(Ref<Image> image, const NinjutsuSetting& row);
// Loads the icon and the board of a skill's cards, where it has them, while nothing is shown, so
// that a card showing them later opens no bundle.
void LoadCardPictures(const NinjutsuSetting& row);

class SmallSkillItem : public Component {
 public:
  using Callback = std::function<void(const SkillPtr&)>;

  void Init(SkillPtr shown, Callback onClick);
  void OnClick();

  Ref<Text> title;
  Ref<Image> ico;
  Ref<Text> debug;
  SkillPtr skill;
  Callback clickCallback;
};

class BigSkillItem final : public SmallSkillItem {
 public:
  // With `playOveCallback` the icons roll first, the longer the higher the index, and the card
  // takes no clicks until they stop. A card is set up once.
  void Init(int index, SkillPtr shown, Callback onClick, Action playOveCallback);
  // Shows that it was chosen.
  void PlayAni(Action playOver);

  Ref<Text> dsc;
  int lineNum = 8;  // a description narrower than so many Chinese characters is centred
  Ref<Marquee> marquee;
  Ref<SkeletonGraphic> ani;
  Ref<Button> btn;
  Ref<Image> bg;
  Ref<Image> unknow;  // in place of `bg` during the roll
  Ref<SceneObject> starContent;

 private:
  void PlayMarqueeAni(int index, Action done);
  void ShowRevealed(bool isRevealed) const;
};

// These two only hold the parts of a skill panel for whoever fills it.
struct SkillIcon final : Component {
  Ref<Image> ico;
  Ref<Image> bg;
};

struct SkillItem final : Component {
  Ref<Image> ico;
  Ref<Text> title;
  Ref<Text> dsc;
  Ref<SkeletonGraphic> ani;
};

}  // namespace moonleaf
