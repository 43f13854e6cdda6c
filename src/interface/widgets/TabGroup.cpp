/*
 * Switches tabs: a click repaints all buttons as normal, then the clicked one as active, shows its
 * page and reports the index.
 */
#include "interface/widgets/TabGroup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void TabGroup::OnPointerClick(TabButton& page) {
  Reset();
  Paint(page, true);
  activePage = page;
  const int index = page.Owner().SiblingIndex();
  // Pairs buttons and pages by position: the button at sibling index 2 shows pages[2] and hides
  // the others.
  for (int i = 0; i < std::ssize(pages); ++i) SetActiveX(pages[i], i == index);
  onActivePage(index);
}

void TabGroup::Reset() {
  for (const Ref<TabButton> button : buttons) Paint(*button, false);
}

void TabGroup::Paint(TabButton& button, bool isActive) const {
  button.background().SetSprite(isActive ? tabActive : tabNormal);
  if (button.text) button.text->SetColor(isActive ? tabFontColorActive : tabFontColorNormal);
  if (button.outline) {
    button.outline->SetEffectColor(isActive ? tabOutlineColorActive : tabOutlineColorNormal);
  }
}

Image& TabButton::background() const { return Owner().Require<Image>(); }

}  // namespace moonleaf
