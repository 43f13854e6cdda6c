/*
 * Describes the menu's cells, tabs and tips to the scripts, with one constant for each component
 * class. Parts are bound by member pointer, so scripts reach the same members that the C++ methods
 * work on. Several of the cells have no methods at all: scripts take their texts, images and
 * buttons from here and fill them in. The dish's Init is the one method that goes through a
 * helper, because its book must first be built from a script's table. The strings are the script
 * side's names and have to change together with the scripts.
 */
#include "battle/combat/NoodlesBook.h"
#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/widgets/MenuCells.h"
#include "interface/widgets/PropItem.h"
#include "interface/widgets/TabGroup.h"
#include "interface/widgets/TipInfo.h"

namespace moonleaf {
namespace {

// Scripts give a book as the table {levelID = ..., effect = ..., ranNum = ...}.
void InitFromTable(NoodlesBookItem& cell, const Value& book) {
  // The table may leave ranNum out, and the book is then made with kNotRolled. A number that is
  // given, 0 included, is passed on as it is.
  const auto ranNum = FromValue<std::optional<int>>(book["ranNum"]);
  // This book lives only for the call, which is enough because Init just reads it. Unlike
  // InitByNoodles, this way leaves the battle's own book as it was.
  cell.Init(NoodlesBook(FromValue<int>(book["levelID"]), book["effect"].AsString(),
                        ranNum.value_or(NoodlesBook::kNotRolled)));
}

// The constant exists for its initializer, which does the describing at program start. C++ does
// not fix the order of such initializers between source files, so none of them should count on a
// class described in another file being there already.
const auto kTipInfo = Describe<TipInfo, Component>("TipInfo")
                          .Field("title", &TipInfo::title)
                          .Field("dsc", &TipInfo::dsc)
                          .Method("Init", &TipInfo::Init);

// OnPointerClick and Reset are the only calls offered here; the rest of the group is open to
// scripts as data, with separate entries for the normal and the active look.
const auto kTabGroup = Describe<TabGroup, Component>("TabGroup")
                           .Field("tabNormal", &TabGroup::tabNormal)
                           .Field("tabActive", &TabGroup::tabActive)
                           .Field("buttons", &TabGroup::buttons)
                           .Field("pages", &TabGroup::pages)
                           .Field("activePage", &TabGroup::activePage)
                           .Field("onActivePage", &TabGroup::onActivePage)
                           .Field("tabFontColorNormal", &TabGroup::tabFontColorNormal)
                           .Field("tabOutlineColorNormal", &TabGroup::tabOutlineColorNormal)
                           .Field("tabFontColorActive", &TabGroup::tabFontColorActive)
                           .Field("tabOutlineColorActive", &TabGroup::tabOutlineColorActive)
                           .Method("OnPointerClick", &TabGroup::OnPointerClick)
                           .Method("Reset", &TabGroup::Reset);

const auto kTabButton = Describe<TabButton, Component>("TabButton")
                            .Field("tabGroup", &TabButton::tabGroup)
                            .Field("text", &TabButton::text)
                            .Field("outline", &TabButton::outline)
                            .Property("background", &TabButton::background);

// `click` is the action that OnSelfClick invokes, so a script assigns it to hear of clicks on the
// cell. Init is bound to the free function above, whose first parameter is the cell; the member
// itself takes a NoodlesBook, which scripts give only as a table.
const auto kNoodlesBookItem = Describe<NoodlesBookItem, Component>("NoodlesBookItem")
                                  .Field("dsc", &NoodlesBookItem::dsc)
                                  .Field("Hp", &NoodlesBookItem::Hp)
                                  .Field("Attack", &NoodlesBookItem::Attack)
                                  .Field("Defense", &NoodlesBookItem::Defense)
                                  .Property("click", &NoodlesBookItem::click)
                                  .Method("Init", InitFromTable)
                                  .Method("InitByNoodles", &NoodlesBookItem::InitByNoodles)
                                  .Method("OnSelfClick", &NoodlesBookItem::OnSelfClick);

// Set fills the icon, the title, the count, the price and the extra amount. It touches neither
// doubleGO nor `button`, so those two are left to the scripts.
const auto kItemJade = Describe<ItemJade, Component>("ItemJade")
                           .Field("doubleGO", &ItemJade::doubleGO)
                           .Field("icon", &ItemJade::icon)
                           .Field("count", &ItemJade::count)
                           .Field("giving", &ItemJade::giving)
                           .Field("price", &ItemJade::price)
                           .Field("givingGO", &ItemJade::givingGO)
                           .Field("button", &ItemJade::button)
                           .Field("title", &ItemJade::title)
                           .Method("Set", &ItemJade::Set);

// The entries from pos1 to textMaxAward are lists, the others single parts. Nothing here ties the
// lengths of the lists together, so a script that walks several with one index depends on how the
// cell was put together.
const auto kChapterItem = Describe<ChapterItem, Component>("ChapterItem")
                              .Field("textTitle", &ChapterItem::textTitle)
                              .Field("textCurrentRoom", &ChapterItem::textCurrentRoom)
                              .Field("textContent", &ChapterItem::textContent)
                              .Field("imageIcon", &ChapterItem::imageIcon)
                              .Field("textRoom", &ChapterItem::textRoom)
                              .Field("textConstRomm", &ChapterItem::textConstRomm)
                              .Field("pos1", &ChapterItem::pos1)
                              .Field("pos2", &ChapterItem::pos2)
                              .Field("pos3", &ChapterItem::pos3)
                              .Field("scrollbarAward", &ChapterItem::scrollbarAward)
                              .Field("btnGet", &ChapterItem::btnGet)
                              .Field("textGet", &ChapterItem::textGet)
                              .Field("objAwardProgress", &ChapterItem::objAwardProgress)
                              .Field("textAwardProgress", &ChapterItem::textAwardProgress)
                              .Field("textMaxAward", &ChapterItem::textMaxAward)
                              .Field("btnEnter", &ChapterItem::btnEnter)
                              .Field("textEnter", &ChapterItem::textEnter)
                              .Field("objLock", &ChapterItem::objLock)
                              .Field("textLock", &ChapterItem::textLock);

const auto kImagePhysicalStrength =
    Describe<ImagePhysicalStrength, Component>("ImagePhysicalStrength")
        .Field("TextCount", &ImagePhysicalStrength::TextCount);

// A name has to be unique only within its class: "icon" and "count" also appear for other cells,
// each bound to that class's own member.
const auto kItem = Describe<Item, Component>("Item")
                       .Field("background", &Item::background)
                       .Field("icon", &Item::icon)
                       .Field("count", &Item::count);

// There is no counterpart to ItemJade's Set, so scripts fill each part themselves, both buttons
// and the coolTime text included.
const auto kItemCoin = Describe<ItemCoin, Component>("ItemCoin")
                           .Field("title", &ItemCoin::title)
                           .Field("icon", &ItemCoin::icon)
                           .Field("count", &ItemCoin::count)
                           .Field("priceicon", &ItemCoin::priceicon)
                           .Field("price", &ItemCoin::price)
                           .Field("button", &ItemCoin::button)
                           .Field("freeButton", &ItemCoin::freeButton)
                           .Field("coolTime", &ItemCoin::coolTime);

// Unlike the dish's cell this one has no click action of its own, so a script has to connect to
// `button` directly.
const auto kSelectItem = Describe<SelectItem, Component>("SelectItem")
                             .Field("button", &SelectItem::button)
                             .Field("text", &SelectItem::text);

}  // namespace
}  // namespace moonleaf
