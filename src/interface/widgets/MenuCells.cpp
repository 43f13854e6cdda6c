/*
 * Fills the two cells that need more than plain assignment by scripts: the noodle shop's dish and
 * the pack of jade. For the dish, InitByNoodles makes a book from the current room, stores it in
 * the battle and passes it to Init, which only displays it.
 */
#include "interface/widgets/MenuCells.h"

#include <stdexcept>

#include "battle/combat/Attributes.h"
#include "battle/combat/NoodlesBook.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Room.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ZSpriteAtlasLoader.h"
#include "framework/settings/Settings.h"
#include "framework/ui/I18N.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void NoodlesBookItem::InitByNoodles() {
  const Ref<GameScene> battle = Globals::gameScene;
  if (!battle) return;
  const GameLevelsSetting* room = CurRoom().curGameLevelConfig;
  if (!room) throw std::logic_error("The dish is of a room, and no room is set up yet");
  // Each call replaces the battle's book, so what is shown and what the battle holds are the same
  // object.
  battle->characters.curNoodlesBook = std::make_shared<NoodlesBook>(room->Id, room->ReelEvent);
  Init(*battle->characters.curNoodlesBook);
}

void NoodlesBookItem::Init(const NoodlesBook& book) {
  SetActiveX(Hp, book.attr.Contains(AttrId::Hp));
  SetActiveX(Attack, book.attr.Contains(AttrId::Attack));
  SetActiveX(Defense, book.attr.Contains(AttrId::Defense));
  std::string lines;
  for (const auto& [id, value] : book.attr) {
    const AttrTypeSetting* row = AttrTypeSettings::Get(id);
    // An attribute without a settings row gets no line in the text.
    if (row) lines += Format("{0} + {1}\n", I18N::Get(row->Language), value);
  }
  dsc->SetText(lines);
}

void ItemJade::Set(bool isdouble, const std::string& titleText, const std::string& iconName,
                   int amount, const std::string& priceText) {
  SetActiveX(givingGO, isdouble);
  // A double pack of 60 shows 60 as its count and "+60" beside it.
  if (isdouble) giving->SetText(Format("+{0}", amount));
  // The callback holds its own reference to the image and tests it, so an answer that finds the
  // image gone does nothing. A failed load leaves the old sprite.
  const auto show = [image = icon](bool isOk, std::shared_ptr<Sprite> sprite) {
    if (isOk && sprite && image) image->SetSprite(std::move(sprite));
  };
  ZSpriteAtlasLoader::Load("uiatlas/atlas_common", iconName, show);
  title->SetText(titleText);
  count->SetText(ToText(amount));
  price->SetText(priceText);
}

}  // namespace moonleaf
