// The cells of the scripts' windows. Most only hold their parts, which the scripts fill.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Button;
class Image;
class NoodlesBook;
class PropItem;
class Slider;
class Text;

// What the noodle shop's dish does.
struct NoodlesBookItem final : Component {
  // In a battle: rolls the room's dish, shows it, and makes it the one that the shop sells.
  void InitByNoodles();
  void Init(const NoodlesBook& book);
  void OnSelfClick() { Invoke(click); }

  Action click;
  Ref<Text> dsc;
  Ref<SceneObject> Hp;
  Ref<SceneObject> Attack;
  Ref<SceneObject> Defense;
};

// A pack of jade in the shop.
struct ItemJade final : Component {
  // `iconName` is a sprite of the common atlas. A double pack gives as much again.
  void Set(bool isdouble, const std::string& titleText, const std::string& iconName, int amount,
           const std::string& priceText);

  Ref<SceneObject> doubleGO;
  Ref<Image> icon;
  Ref<Text> count;
  Ref<Text> giving;
  Ref<Text> price;
  Ref<SceneObject> givingGO;
  Ref<Button> button;
  Ref<Text> title;
};

struct ChapterItem final : Component {
  Ref<Text> textTitle;
  Ref<Text> textCurrentRoom;
  Ref<Text> textContent;
  Ref<Image> imageIcon;
  Ref<Text> textRoom;
  Ref<Text> textConstRomm;
  std::vector<Ref<PropItem>> pos1;
  std::vector<Ref<PropItem>> pos2;
  std::vector<Ref<PropItem>> pos3;
  std::vector<Ref<Slider>> scrollbarAward;
  std::vector<Ref<Button>> btnGet;
  std::vector<Ref<Text>> textGet;
  std::vector<Ref<SceneObject>> objAwardProgress;
  std::vector<Ref<Text>> textAwardProgress;
  std::vector<Ref<Text>> textMaxAward;
  Ref<Button> btnEnter;
  Ref<Text> textEnter;
  Ref<SceneObject> objLock;
  Ref<Text> textLock;
};

struct ImagePhysicalStrength final : Component {
  Ref<Text> TextCount;
};

struct Item final : Component {
  Ref<Image> background;
  Ref<Image> icon;
  Ref<Text> count;
};

struct ItemCoin final : Component {
  Ref<Text> title;
  Ref<Image> icon;
  Ref<Text> count;
  Ref<Image> priceicon;
  Ref<Text> price;
  Ref<Button> button;
  Ref<Button> freeButton;
  Ref<Text> coolTime;
};

struct SelectItem final : Component {
  Ref<Button> button;
  Ref<Text> text;
};

}  // namespace moonleaf
