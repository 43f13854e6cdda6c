// A callback may show another list, so groups and cells are looked up anew after each one.
#include "interface/widgets/TitleScrollView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"

namespace moonleaf {
namespace {

// A vertical group no longer than this leaves its background as it is.
constexpr float kLeastBackedLength = 3;

// Turns "4|0|12" into {4, 0, 12}. An empty text gives no numbers. A piece that is no number
// becomes -1, so it is refused by the same test as a negative count.
std::vector<int> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (const std::string& piece : Split(text, separator)) {
    numbers.push_back(ParseInt(piece).value_or(-1));
    if (numbers.back() < 0) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a list of counts", text));
    }
  }
  return numbers;
}

RectTransform* BackgroundOf(const SceneObject& title) {
  const SceneObject* background = title.Find("background");
  return background ? background->Get<RectTransform>() : nullptr;
}

}  // namespace

void TitleScrollView::Init(GroupCallback render, GroupCallback onClick,
                           TitleCallback onTitleClick) {
  // The base class gets no callback of its own, since cells are rendered through the group
  // callback in PresentGroup.
  DataScrollView::Init({});
  groupRenderCallback = std::move(render);
  groupClickCallback = std::move(onClick);
  onTitleClickCallBack = std::move(onTitleClick);
  if (!titleButton) titleButton = Content().Owner().Find("Button");
  // The flag is only set once there is a template. An Init without one leaves the titles to a
  // later Init, while a second Init with one does not open the pool again.
  if (titleButton && !std::exchange(titlesAreSetUp_, true)) SetUpTitles();
}

void TitleScrollView::ShowList(std::string_view numStr) {
  const std::vector<int> counts = Numbers(numStr, '|');
  for (ExpandInfo& group : expandInfos_) {
    // Titles and cells go back before Fill overwrites the entries that refer to them; afterwards
    // nothing here could find them to give them back.
    titles_.Park(std::exchange(group.button, nullptr));
    for (CellInfo& entry : group.cellInfos) Release(entry);
  }
  // Only a new number of groups resets the folds: after "4|2", the list "5|1" keeps them, while
  // "5|1|3" starts all three groups as isExpand says.
  if (counts.size() != expandInfos_.size()) expandInfos_.assign(counts.size(), {{}, isExpand, {}});
  for (int group = 0; group < std::ssize(counts); ++group) Fill(group, counts[group]);
  LayOut();
  for (int group = 0; group < std::ssize(expandInfos_); ++group) {
    PresentGroup(group, Render::NewCells);
    RenderTitle(group);
  }
}

void TitleScrollView::OnClickExpand(int index) {
  CheckIndex("group", index, expandInfos_.size(), 1);
  ExpandInfo& group = expandInfos_[index - 1];
  group.isExpand = !group.isExpand;
  // The layout comes first, as it releases the cells of a folded group and sets the positions of
  // those about to be presented.
  LayOut();
  PresentAll(Render::NewCells);
  RenderTitle(index - 1);
}

void TitleScrollView::OnClickCell(SceneObject& clicked) {
  const auto [group, index] = PlaceOf(clicked);
  Invoke(groupClickCallback, expandInfos_[group].button.Get(), &clicked, group, index);
}

void TitleScrollView::DisposeAll() {
  DataScrollView::DisposeAll();
  groupRenderCallback = nullptr;
  groupClickCallback = nullptr;
  onTitleClickCallBack = nullptr;
}

void TitleScrollView::SetUpTitles() {
  const RectTransform& rect = titleButton->GetOrAdd<RectTransform>();
  // The template's place and size are the measures that LayOut uses for all titles.
  buttonPosition_ = rect.AnchoredPosition();
  buttonSize_ = rect.Size();
  if (const auto* background = BackgroundOf(*titleButton))
    backgroundOriginSize_ = background->Size();
  titles_.Open(*titleButton, [this](SceneObject& title) {
    title.SetSiblingIndex(0);  // Its background lies behind the cells.
    if (Button* button = title.Get<Button>()) {
      // The handler holds the title, not a group's number. A title from the pool may serve another
      // group later, and OnClickTitle reads the name that it bears at the time of the click.
      button->onClick.Connect(*this, [this, &title] { OnClickTitle(title); });
    }
  });
}

// Reads "2-5" as group 2, cell 5. A name without exactly two pieces, or with a number out of
// range, throws.
std::pair<int, int> TitleScrollView::PlaceOf(const SceneObject& cell) const {
  const std::vector<std::string> names = Split(cell.Name(), '-');
  const auto number = [&](size_t i) {
    return names.size() == 2 ? ParseInt(names[i]) : std::nullopt;
  };
  const std::optional<int> group = number(0);
  const std::optional<int> index = number(1);
  const auto isIn = [](std::optional<int> i, size_t count) {
    // An empty optional compares less than 0, so it fails here before it would be dereferenced.
    return i >= 0 && std::cmp_less(*i, count);
  };
  if (!isIn(group, expandInfos_.size()) || !isIn(index, expandInfos_[*group].cellInfos.size())) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a cell of {}", cell.Name(), Owner().Path()));
  }
  return {*group, *index};
}

void TitleScrollView::OnClickTitle(SceneObject& title) {
  // The group is read before the fold, whose render callbacks may show another list and so rename
  // the title. If that list is too short for the group, the at() below throws.
  const int group = ParseInt(title.Name()).value();
  OnClickExpand(group + 1);
  Invoke(onTitleClickCallBack, group + 1, expandInfos_.at(group).isExpand, title);
}

void TitleScrollView::Fill(int group, int count) {
  ExpandInfo& info = expandInfos_[group];
  info.cellInfos.assign(count, {});
  // A hidden group keeps the null button that ShowList left it, which is how LayOut knows to skip
  // it. It is marked as unfolded, so it opens if a later list of as many groups gives it cells.
  if (count == 0 && isHideZeroCellTitle) {
    info.isExpand = true;
    return;
  }
  info.button = titles_.Take(Content().Owner());
  info.button->SetName(std::to_string(group));
}

// Moves the titles and the cells that there are, and parks those of folded groups.
void TitleScrollView::LayOut() {
  // The variable end is the distance covered so far. With a titleSpace of 10, titles 40 long, a
  // space of 5 and cells that take 200, the first title lies at 10, its cells start at 55 and the
  // second title lies at 260.
  const int axis = Axis();
  Vec2 titleOrigin = buttonPosition_;
  // The template's offset is kept across the scrolling axis only; along it, the running distance
  // decides.
  titleOrigin[axis] = 0;
  float end = 0;
  for (ExpandInfo& group : expandInfos_) {
    if (!group.button) continue;
    end += titleSpace[axis];
    group.button->Require<RectTransform>().SetAnchoredPosition(titleOrigin + Along(end));
    SizeBackground(group);
    end += buttonSize_[axis];
    for (int i = 0; CellInfo & entry : group.cellInfos) {
      entry.pos = Along(end + space[axis]) + GridPosition(i++);
      if (!group.isExpand) Release(entry);
      if (entry.obj) entry.obj->SetLocalPosition(entry.pos);
    }
    end += OpenLength(group);
  }
  // Each title counts with the cells' spacing, or with its own if that is larger.
  const auto titles =
      std::ranges::count_if(expandInfos_, [](auto& group) { return !!group.button; });
  Content().SetLength(axis, end + titles * std::max(space[axis] - titleSpace[axis], 0.0f));
}

void TitleScrollView::SizeBackground(const ExpandInfo& group) const {
  RectTransform* background = BackgroundOf(*group.button);
  if (!background) return;
  // Starting from the template's size keeps repeated layouts from adding up. An original length of
  // 40 with 200 of cells and a margin of 6 gives 246, and 40 again once folded.
  Vec2 size = backgroundOriginSize_;
  const bool grows = Axis() == 1 ? OpenLength(group) > kLeastBackedLength : group.isExpand;
  if (grows) size[Axis()] += OpenLength(group) + backgroundMargin;
  background->SetSize(size);
}

float TitleScrollView::OpenLength(const ExpandInfo& group) const {
  return group.isExpand ? LengthOf(static_cast<int>(group.cellInfos.size())) : 0;
}

void TitleScrollView::PresentAll(Render which) {
  for (int group = 0; group < std::ssize(expandInfos_); ++group) PresentGroup(group, which);
}

void TitleScrollView::PresentGroup(int group, Render which) {
  for (int i = 0; group < std::ssize(expandInfos_); ++i) {
    // The entry is fetched anew on each pass, since the callback at the end of the last one may
    // have replaced the whole vector.
    ExpandInfo& info = expandInfos_[group];
    if (!info.isExpand || i >= std::ssize(info.cellInfos)) return;
    SceneObject* shown = Present(info.cellInfos[i], which);
    if (!shown) continue;
    // The name is set before the callback runs, and OnClickCell later finds the cell's place from
    // it alone.
    shown->SetName(fmt::format("{}-{}", group, i));
    Guarded([&] { Invoke(groupRenderCallback, info.button.Get(), shown, group, i); });
  }
}

void TitleScrollView::RenderTitle(int group) const {
  // The callbacks that ran before this may have left fewer groups, or hidden this one, so both are
  // checked.
  SceneObject* title =
      group < std::ssize(expandInfos_) ? expandInfos_[group].button.Get() : nullptr;
  if (title) Guarded([&] { Invoke(groupRenderCallback, title, nullptr, group, -1); });
}

}  // namespace moonleaf
