// What the two kinds of health bar share: the creature that they show, and its floating texts.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class Text;

// A widget above a creature's head. It shows while the creature can be seen alive.
class CreatureWidget : public Component {
 public:
  // Goes to the place above the creature's head.
  void Follow();

 protected:
  bool IsCreatureShown() const;
  static void WriteHealth(Ref<Text> text, float health);

  Ref<Bio> bio;
};

class CreatureBar : public CreatureWidget {
 public:
  // Against the creature's maximum health.
  void SetHp(float curVal, bool noAni = false);
  virtual void SetHp(float curVal, float maxValue, bool noAni) = 0;

  void PlaySubNormal(std::string_view text, float scale);
  void PlaySubCrit(std::string_view text);
  void PlayMiss();
  void PlayOneKill();
  // `preText` is the key of a picture to go with the number.
  void PlayAdd(std::string_view text, std::string_view preText);
  void PlayLevelUp();
  void PlayFly(std::string_view typeKey, std::string_view text, bool isRandPos, float scale,
               std::string_view key);

  Ref<Text> text;  // the health as a number; optional

 private:
  // Where floating texts go; with none, none are made.
  virtual SceneObject* FlyParent() = 0;
  virtual void PlaceFly(SceneObject& /*fly*/) {}
};

}  // namespace moonleaf
