// A bar of tabs, each of which shows the page of its own position among its siblings.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace moonleaf {

class Image;
class Shadow;
class Sprite;
class TabButton;
class Text;

class TabGroup final : public Component {
 public:
  void OnPointerClick(TabButton& page);
  // Makes every tab look unselected.
  void Reset();

  std::shared_ptr<Sprite> tabNormal;
  std::shared_ptr<Sprite> tabActive;
  std::vector<Ref<TabButton>> buttons;
  std::vector<Ref<SceneObject>> pages;
  Ref<TabButton> activePage;
  Event<int> onActivePage;
  Color tabFontColorNormal;
  Color tabOutlineColorNormal;
  Color tabFontColorActive;
  Color tabOutlineColorActive;

 private:
  void Paint(TabButton& button, bool isActive) const;
};

class TabButton final : public Component, public ClickHandler {
 public:
  Image& background() const;

  Ref<TabGroup> tabGroup;
  Ref<Text> text;  // these two are optional
  Ref<Shadow> outline;

 private:
  void OnPointerClick(const PointerEvent&) override { tabGroup->OnPointerClick(*this); }
};

}  // namespace moonleaf
