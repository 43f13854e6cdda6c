/*
 * Fills one cell from the setting tables. The id selects a skill row or an item row; an item row
 * becomes a list of part and path pairs, which Show applies to the cell's images. Cells are
 * reused, so Init first hides the corner parts that the new item may not list. InitByCat and
 * InitBySign run Init and then override parts of its result, so their steps must stay after it.
 * Stars and glow come from the quality row of the equipment.
 */
#include "interface/widgets/PropItem.h"

#include "battle/combat/Ids.h"
#include "battle/globals/Globals.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TableText.h"
#include "framework/ui/I18N.h"
#include "framework/ui/UIModule.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/SkillCards.h"

namespace moonleaf {
namespace {

using TableText::IsNone;

constexpr char kEquipFolder[] = "Icon/equip";
constexpr char kPropFolder[] = "Icon/prop";

// Both ends count: 1001 and 10000 are skills, while 1000 and 10001 are looked up among the items.
bool IsSkillId(int id) { return id >= 1001 && id <= 10000; }
bool IsCurrencyId(int id) { return id >= 101 && id <= 106; }

void SetText(Ref<Text> label, std::string_view text) {
  if (label) label->SetText(text);
}

// Empty for none.
std::string PathOf(const std::string& folder, std::string_view name) {
  // A folder "Icon/prop/ico" and a name "a" give "Icon/prop/ico/a.png".
  return IsNone(name) ? "" : Format("{0}/{1}.png", folder, name);
}

std::string TypeIconOf(const std::string& folder, const EquipmentSetting& row) {
  // The zero is literal text, not padding: Location 3 ends in "03" and 12 would end in "012".
  return PathOf(folder + "/typeIco", Format("icon_equipment_small_0{0}", row.Location));
}

Image* ImageOn(Ref<SceneObject> object) { return object ? object->Get<Image>() : nullptr; }

void WarnUnknown(int id) { Log::Warning("Not Found prop by id {0}", id); }

// The parts of a cell that show pictures of its item.
enum class Part {
  Board,
  Icon,
  TypeIcon,
  TypeIconBg,
  RightUp,
  LeftDown,
  Top,
  Bottom,
  MaskTop,
  MaskBottom
};

struct Picture {
  Part part;
  std::string path;  // empty for none
};

// Those of a cell that shows the item.
std::vector<Picture> PicturesOf(const PropsSetting& row) {
  const std::string folder = row.Type == ItemType::kEquipment ? kEquipFolder : kPropFolder;
  std::vector<Picture> pictures = {{Part::Board, PathOf(folder + "/board", row.Frame)},
                                   {Part::Icon, PathOf(folder + "/ico", row.Icon)}};
  // The lookup goes by id, not by Type, so the row alone decides whether the type icon and the
  // quality parts are added.
  const EquipmentSetting* equipment = EquipmentSettings::Get(row.Id);
  if (!equipment) return pictures;
  pictures.push_back({Part::TypeIcon, TypeIconOf(folder, *equipment)});
  const QualityColorSetting* quality = QualityColorSettings::Get(equipment->Quality);
  // Without a quality row the list ends at the type icon. The corner parts are then not listed at
  // all, and stay hidden only because Init called CloseEquip.
  if (!quality) return pictures;
  const auto add = [&](Part part, const char* subfolder, std::string_view name) {
    pictures.push_back({part, PathOf(folder + subfolder, name)});
  };
  add(Part::TypeIconBg, "/typeIcoBg", quality->CornerLeft);
  add(Part::RightUp, "/rankIco", quality->CornerIcon);
  add(Part::LeftDown, "/rankIco", quality->CornerIcon);
  add(Part::Top, "/other", quality->Decorate2);
  add(Part::Bottom, "/other", quality->Decorate1);
  add(Part::MaskTop, "/other", quality->Shadow2);
  add(Part::MaskBottom, "/other", quality->Shadow1);
  return pictures;
}

// Those of a piece of equipment on its large board.
std::vector<Picture> LargePicturesOf(const PropsSetting& row) {
  const std::string folder = kEquipFolder;
  std::vector<Picture> pictures = {{Part::Icon, PathOf(folder + "/ico", row.Icon)}};
  const EquipmentSetting* equipment = EquipmentSettings::Get(row.Id);
  if (!equipment) return pictures;
  pictures.push_back({Part::TypeIcon, TypeIconOf(folder, *equipment)});
  if (const QualityColorSetting* quality = QualityColorSettings::Get(equipment->Quality)) {
    pictures.push_back({Part::Board, PathOf(folder + "/maxBoard", quality->BigIcon)});
  }
  return pictures;
}

// Most parts show exactly when they have a picture; a list's cell may have shown another item.
void Show(PropItem& cell, Part part, const std::string& path) {
  // With `hidesWithout` the path also decides whether the image is active. The other parts keep
  // their active state: SwitchMask governs the two masks, and InitEquipMax turns the type icon on
  // itself.
  const auto show = [&](Ref<Image> image, bool hidesWithout) {
    if (hidesWithout) SetActive(image, !path.empty());
    if (image && !path.empty()) Globals::SetSprite(image.Get(), path);
  };
  switch (part) {
    case Part::Board:
      return show(cell.bg, true);
    case Part::Icon:
      return show(cell.ico, false);
    case Part::TypeIcon:
      return show(cell.typeIco, false);
    case Part::TypeIconBg:
      return show(cell.typeIcoBg, true);
    case Part::RightUp:
      return show(cell.rightUp, true);
    case Part::LeftDown:
      return show(cell.leftDown, true);
    case Part::Top:
      return show(cell.top, true);
    case Part::Bottom:
      return show(cell.bottom, true);
    case Part::MaskTop:
      return show(ImageOn(cell.maskTop), false);
    case Part::MaskBottom:
      return show(ImageOn(cell.maskBottom), false);
  }
}

void ShowAll(PropItem& cell, const std::vector<Picture>& pictures) {
  for (const Picture& picture : pictures) Show(cell, picture.part, picture.path);
}

}  // namespace

void PropItem::Init(int id, int num, int upNum) {
  // Stored before the lookup, so ShownId also returns an id that no table knows. ShowTip looks the
  // row up again from it.
  id_ = id;
  CloseEquip();
  // A skill id without a row ends at the warning; the item table is not tried for it.
  if (IsSkillId(id)) {
    if (const NinjutsuSetting* row = NinjutsuSettings::Get(id)) return InitSkill(*row, num);
  } else if (const PropsSetting* row = PropsSettings::Get(id)) {
    return InitProp(*row, num, upNum);
  }
  WarnUnknown(id);
}

void PropItem::InitByCat(int id, int num) {
  Init(id, num, 0);
  SwitchText(true);
  // Skills and unknown ids stop here and keep what Init gave them, apart from the count.
  if (!PropsSettings::Get(id)) return;
  if (IsCurrencyId(id)) {
    // Replaces the scale of 1 that InitProp has just set for the ids 101 to 106.
    FitIcon(1.46f);
    SetActive(bg, false);
  }
  SetActive(level, false);
}

void PropItem::InitBySign(int id, int num, float icoScale) {
  Init(id, num, 0);
  SwitchText(true);
  // Init may just have turned these on, so they can only be hidden after it.
  const Ref<Component> hidden[] = {bg, level, typeIcoBg, rightUp, leftDown, lightAni3};
  for (const Ref<Component> part : hidden) SetActive(part, false);
  SetActiveX(equipStar, false);
  SetActiveX(equipRank, false);
  // The factor replaces the one Init chose. An `icoScale` of 2 gives 0.7 for equipment, 1.4 for a
  // blueprint and 2 for anything else, skills included, as InitSkill clears both flags.
  FitIcon(icoScale * (isEquip ? 0.35f : isBlueprint_ ? 0.7f : 1));
}

// Sets neither `id_` nor the corner parts; Init does both before it calls this.
void PropItem::InitSkill(const NinjutsuSetting& row, int num) {
  isBlueprint_ = isEquip = false;
  HideQuality();
  SetActive(level, false);
  SetActiveX(upTag, false);
  SetActive(bg, false);
  SetSkillIcon(ico, row);
  FitIcon(0.8f);
  ShowCount(num);
  SwitchText(true);
}

void PropItem::InitProp(const PropsSetting& row, int num, int upNum) {
  isBlueprint_ = row.Type == ItemType::kBlueprint;
  isEquip = row.Type == ItemType::kEquipment;
  ShowAll(*this, PicturesOf(row));
  // Must follow ShowAll, because FitIcon takes the size from the sprite that is in place.
  FitIcon(isEquip ? 0.5f : 1);

  // `num` goes into both labels, but at most one shows: 5 reads "X5" on an item and "Lv.5" on
  // equipment. Equipment at level 0 shows neither.
  ShowCount(num);
  SwitchText(!isEquip);
  SetText(upTagText, Format("+ {0}%", upNum));
  // An `upNum` of 20 reads "+ 20%"; zero, a negative value or equipment hides the tag.
  SetActiveX(upTag, upNum > 0 && !isEquip);
  SetText(level, Format("Lv.{0}", num));
  SetActive(level, isEquip && num > 0);

  if (const EquipmentSetting* equipment = EquipmentSettings::Get(row.Id)) {
    return ShowQuality(*equipment, false);
  }
  HideQuality();
}

void PropItem::LoadPictures(int id) {
  // Skills are left out; LoadCardPictures loads their icons. Sharing PicturesOf with InitProp
  // keeps the loaded paths the same as the shown ones.
  const PropsSetting* row = IsSkillId(id) ? nullptr : PropsSettings::Get(id);
  if (!row) return;
  for (const Picture& picture : PicturesOf(*row)) {
    if (!picture.path.empty()) Globals::LoadSync(picture.path);
  }
}

// A list's cell may have shown equipment before.
void PropItem::HideQuality() {
  ShowEquipStar(0);
  SetActive(lightAni3, false);
}

void PropItem::InitEquipMax(int propID) {
  const PropsSetting* row = PropsSettings::Get(propID);
  if (!row) return WarnUnknown(propID);
  // Show never activates the type icon, so it has to be done here. This method leaves `id_`, the
  // flags and the count as they were.
  SetActive(typeIco, true);
  ShowAll(*this, LargePicturesOf(*row));
  if (const EquipmentSetting* equipment = EquipmentSettings::Get(propID)) {
    ShowQuality(*equipment, true);
  }
}

void PropItem::ShowQuality(const EquipmentSetting& row, bool isBigBox) {
  const QualityColorSetting* quality = QualityColorSettings::Get(row.Quality);
  if (!quality) return;
  ShowEquipStar(quality->Star);
  PlayBoardAni(*quality, isBigBox);
}

void PropItem::FitIcon(float scale) {
  if (!ico) return;
  // Undoes any size left from the previous sprite; the scale is then absolute and does not add up
  // over calls.
  ico->SetNativeSize();
  ico->Owner().SetLocalScale(Vec2(scale));
}

void PropItem::ShowCount(int num) {
  // Whole division drops the rest: 9999 reads "X9999", 10000 reads "X10K" and 12999 reads "X12K".
  SetText(text, num < 10000 ? Format("X{0}", num) : Format("X{0}K", num / 1000));
}

void PropItem::ShowName(int id, const std::string& color) {
  if (const PropsSetting* row = PropsSettings::Get(id)) {
    const EquipmentSetting* equipment = EquipmentSettings::Get(id);
    const auto* quality = equipment ? QualityColorSettings::Get(equipment->Quality) : nullptr;
    // The quality's Hex is inserted as it stands, while `color` gets its "#" here: "ff0000"
    // becomes "#ff0000". With neither, the name is white.
    const std::string hex = quality ? quality->Hex : color.empty() ? "#ffffff" : "#" + color;
    SetText(propName, Format("<color={0}>{1}</color>", hex, I18N::Get(row->Name)));
  } else if (const NinjutsuSetting* skill = IsSkillId(id) ? NinjutsuSettings::Get(id) : nullptr) {
    SetText(propName, I18N::Get(skill->Name));
  }
  SetActive(propName, true);
}

void PropItem::ShowTip() const {
  if (!isShowTip) return;
  // Generic because item and skill rows are different types that both have Name and Description. A
  // missing row or description shows no tip.
  const auto describe = [this](const auto* row) {
    if (!row || IsNone(row->Description)) return;
    Globals::ShowTip(I18N::Get(row->Name), I18N::Get(row->Description), Owner().Position());
  };
  const PropsSetting* row = PropsSettings::Get(id_);
  if (!row) return describe(NinjutsuSettings::Get(id_));
  if (!isEquip) return describe(row);
  // Equipment opens its window instead of a tip, whether or not it has a description.
  UIModule::Instance().OpenWindow("EquipInfo", {id_, true, true});
}

void PropItem::ShowEquipStar(int num) {
  if (!equipStar) return;
  for (SceneObject* star : equipStar->Children()) star->SetActive(num >= 1);
}

void PropItem::CloseEquip() {
  for (const Ref<Image> part : {typeIcoBg, rightUp, leftDown, top, bottom}) SetActive(part, false);
}

void PropItem::DisPlayInfo(const std::string& info) {
  SetActive(debugLabel, true);
  SetText(debugLabel, info);
}

void PropItem::PlayBoardAni(const QualityColorSetting& qualityCfg, bool isBigBox) {
  const std::string& animation = isBigBox ? qualityCfg.BigBox : qualityCfg.SmallBox;
  // An animation of none hides the glow, which also clears the one of an earlier item.
  SetActive(lightAni3, !IsNone(animation));
  if (!IsNone(animation)) SpineUtil::PlayAni(lightAni3, animation, {}, 0, true);
}

void PropItem::PlayAni() { SpineUtil::ShowOnce(lightAni, "hechengzhong"); }

void PropItem::SetRay(bool isHit) {
  if (auto* image = button ? button->Owner().Get<Graphic>() : nullptr) image->raycastTarget = isHit;
}

void PropItem::SwitchMask(bool show) {
  // The level label is greyed along with the masks and returns to white, whatever colour it had
  // before.
  for (const Ref<SceneObject> part : {mask, maskTop, maskBottom}) SetActiveX(part, show);
  if (level) level->SetColor(show ? *Color::Parse("#9f9f9f") : kWhite);
}

void PropItem::SwitchSelect(bool on) {
  // SwitchLockTag uses the same mask, so the last call decides: SwitchSelect(false) after
  // SwitchLockTag(true) removes the mask but leaves the lock tag on.
  SwitchMask(on);
  SetActiveX(selectTag, on);
}

void PropItem::SwitchLockTag(bool on) {
  SwitchMask(on);
  SetActiveX(lockTag, on);
}

void PropItem::SwitchUseing(bool on) { SetActiveX(useing, on); }
void PropItem::SwitchText(bool show) { SetActive(text, show); }
void PropItem::SwitchNewUp(bool show) { SetActiveX(newUp, show); }
void PropItem::SwitchWear(bool show) { SetActiveX(wearTag, show); }

}  // namespace moonleaf
