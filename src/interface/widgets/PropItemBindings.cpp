/*
 * Describes PropItem to the scripts as a Component with fields, properties and methods, each under
 * a string name. Most entries point straight at a member of the class; Init and ShowName go
 * through the small functions below, which fill in an argument the script left out and then call
 * the member of the same name. PropItem.h only forward-declares the types of the parts and the
 * rows, so their full headers are included here.
 */
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/Settings.h"
#include "interface/widgets/PropItem.h"

namespace moonleaf {
namespace {

// Scripts may leave out the bonus and the colour.
void Init(PropItem& cell, int id, int num, std::optional<int> upNum) {
  // A missing bonus becomes 0, which makes PropItem::Init hide the bonus tag: a script's Init(id,
  // 3) acts as Init(id, 3, 0).
  cell.Init(id, num, upNum.value_or(0));
}

void ShowName(PropItem& cell, int id, std::optional<std::string> color) {
  // An empty colour stands for none given, and PropItem::ShowName then writes an item's name in
  // white. Equipment with a quality row, and skills, come out the same with or without it.
  cell.ShowName(id, color.value_or(""));
}

// The strings are what scripts refer to, so renaming a member in C++ must leave its string alone,
// odd spellings such as "useing" and "DisPlayInfo" included. `id` and `isBlueprint` are bound to
// const getters because their fields are private. PropItem.cpp never touches `newTag`, `redDotTag`
// and `lightAni2`; scripts reach them through their entries here. The static LoadPictures has no
// entry, so it is for C++ callers. `Init` and `ShowName` without the class name mean the functions
// above, not the members.
const auto kPropItem = Describe<PropItem, Component>("PropItem")
                           .Field("bg", &PropItem::bg)
                           .Field("ico", &PropItem::ico)
                           .Field("typeIco", &PropItem::typeIco)
                           .Field("typeIcoBg", &PropItem::typeIcoBg)
                           .Field("rightUp", &PropItem::rightUp)
                           .Field("leftDown", &PropItem::leftDown)
                           .Field("top", &PropItem::top)
                           .Field("bottom", &PropItem::bottom)
                           .Field("text", &PropItem::text)
                           .Field("propName", &PropItem::propName)
                           .Field("upTagText", &PropItem::upTagText)
                           .Field("level", &PropItem::level)
                           .Field("debugLabel", &PropItem::debugLabel)
                           .Field("equipStar", &PropItem::equipStar)
                           .Field("upTag", &PropItem::upTag)
                           .Field("useing", &PropItem::useing)
                           .Field("newUp", &PropItem::newUp)
                           .Field("newTag", &PropItem::newTag)
                           .Field("redDotTag", &PropItem::redDotTag)
                           .Field("wearTag", &PropItem::wearTag)
                           .Field("lockTag", &PropItem::lockTag)
                           .Field("selectTag", &PropItem::selectTag)
                           .Field("mask", &PropItem::mask)
                           .Field("maskTop", &PropItem::maskTop)
                           .Field("maskBottom", &PropItem::maskBottom)
                           .Field("equipRank", &PropItem::equipRank)
                           .Field("button", &PropItem::button)
                           .Field("lightAni", &PropItem::lightAni)
                           .Field("lightAni2", &PropItem::lightAni2)
                           .Field("lightAni3", &PropItem::lightAni3)
                           .Field("isShowTip", &PropItem::isShowTip)
                           .Property("id", &PropItem::ShownId)
                           .Property("isBlueprint", &PropItem::IsBlueprint)
                           .Property("isEquip", &PropItem::isEquip)
                           .Method("Init", Init)
                           .Method("ShowCount", &PropItem::ShowCount)
                           .Method("ShowName", ShowName)
                           .Method("InitByCat", &PropItem::InitByCat)
                           .Method("InitBySign", &PropItem::InitBySign)
                           .Method("InitEquipMax", &PropItem::InitEquipMax)
                           .Method("InitSkill", &PropItem::InitSkill)
                           .Method("IsEquipment", &PropItem::IsEquipment)
                           .Method("ShowTip", &PropItem::ShowTip)
                           .Method("ShowEquipStar", &PropItem::ShowEquipStar)
                           .Method("CloseEquip", &PropItem::CloseEquip)
                           .Method("DisPlayInfo", &PropItem::DisPlayInfo)
                           .Method("PlayBoardAni", &PropItem::PlayBoardAni)
                           .Method("PlayAni", &PropItem::PlayAni)
                           .Method("SetRay", &PropItem::SetRay)
                           .Method("SwitchMask", &PropItem::SwitchMask)
                           .Method("SwitchSelect", &PropItem::SwitchSelect)
                           .Method("SwitchLockTag", &PropItem::SwitchLockTag)
                           .Method("SwitchUseing", &PropItem::SwitchUseing)
                           .Method("SwitchText", &PropItem::SwitchText)
                           .Method("SwitchNewUp", &PropItem::SwitchNewUp)
                           .Method("SwitchWear", &PropItem::SwitchWear);

}  // namespace
}  // namespace moonleaf
