// The cell of one item, piece of equipment or skill, with its count. Its template may leave out any
// part.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace moonleaf {

class Button;
class Image;
class SkeletonGraphic;
class Text;
struct EquipmentSetting;
struct NinjutsuSetting;
struct PropsSetting;
struct QualityColorSetting;

class PropItem final : public Component {
 public:
  // For equipment `num` is its level. `upNum` is a bonus in percent.
  void Init(int id, int num, int upNum);
  // As the lucky cat and the sign-in calendar show it.
  void InitByCat(int id, int num);
  void InitBySign(int id, int num, float icoScale);
  // A piece of equipment on its large board.
  void InitEquipMax(int propID);
  // Loads the pictures that a cell showing the item needs, while nothing is shown, so that Init
  // opens no bundle for them later.
  static void LoadPictures(int id);
  void InitSkill(const NinjutsuSetting& row, int num);

  int ShownId() const { return id_; }
  bool IsBlueprint() const { return isBlueprint_; }
  bool IsEquipment() const { return isEquip; }

  void ShowCount(int num);
  // `color` is hexadecimal without "#"; equipment takes that of its quality.
  void ShowName(int id, const std::string& color);
  void ShowTip() const;
  void ShowEquipStar(int num);
  void CloseEquip();
  void DisPlayInfo(const std::string& info);
  void PlayBoardAni(const QualityColorSetting& qualityCfg, bool isBigBox);
  void PlayAni();
  void SetRay(bool isHit);

  void SwitchMask(bool show);
  void SwitchSelect(bool on);
  void SwitchLockTag(bool on);
  void SwitchUseing(bool on);
  void SwitchText(bool show);
  void SwitchNewUp(bool show);
  void SwitchWear(bool show);

  // Set in the template.
  Ref<Image> bg;
  Ref<Image> ico;
  Ref<Image> typeIco;
  Ref<Image> typeIcoBg;
  Ref<Image> rightUp;
  Ref<Image> leftDown;
  Ref<Image> top;
  Ref<Image> bottom;
  Ref<Text> text;
  Ref<Text> propName;
  Ref<Text> upTagText;
  Ref<Text> level;
  Ref<Text> debugLabel;
  Ref<SceneObject> equipStar;
  Ref<SceneObject> upTag;
  Ref<SceneObject> useing;
  Ref<SceneObject> newUp;
  Ref<SceneObject> newTag;
  Ref<SceneObject> redDotTag;
  Ref<SceneObject> wearTag;
  Ref<SceneObject> lockTag;
  Ref<SceneObject> selectTag;
  Ref<SceneObject> mask;
  Ref<SceneObject> maskTop;
  Ref<SceneObject> maskBottom;
  Ref<SceneObject> equipRank;
  Ref<Button> button;
  Ref<SkeletonGraphic> lightAni;
  Ref<SkeletonGraphic> lightAni2;  // left to the scripts
  Ref<SkeletonGraphic> lightAni3;  // the board's glow
  bool isShowTip = true;

  bool isEquip = false;

 private:
  void InitProp(const PropsSetting& row, int num, int upNum);
  // The stars and the glow of the board.
  void ShowQuality(const EquipmentSetting& row, bool isBigBox);
  void HideQuality();
  void FitIcon(float scale);

  int id_ = 0;
  bool isBlueprint_ = false;
};

}  // namespace moonleaf
