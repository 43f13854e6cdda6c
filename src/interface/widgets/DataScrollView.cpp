// A render callback may show another list, so loops read the number of entries anew each time.
#include "interface/widgets/DataScrollView.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/ui/Button.h"
#include "framework/log/Log.h"

namespace moonleaf {
namespace {

constexpr Vec2 kTopLeft{0, 1};

bool IsSame(const Anchors& a, const Anchors& b) {
  constexpr float kTolerance = 1e-5f;
  return Distance(a.min, b.min) < kTolerance && Distance(a.max, b.max) < kTolerance;
}

}  // namespace

// A later call only swaps the callbacks; the cell size, pool and scroll listener stay as the first
// call made them.
void DataScrollView::Init(CellCallback render, CellCallback onClick) {
  renderCallback = std::move(render);
  onClickCallBack = std::move(onClick);
  if (!content_) SetUp();
}

void DataScrollView::ShowList(int num) {
  if (num < 0) throw std::invalid_argument("A list cannot have fewer than no entries");
  // This has to run while maxCount_ still holds the old number, which tells it whether the list
  // should go back to its start.
  SizeContent(num);
  ResizeEntries(num);
  maxCount_ = num;
  // The first entry in view sets minIndex_, and each one after it moves maxIndex_. With one cell
  // of 50 a line, a space of 10 and a view of 300 at the top, entries 0 to 5 get cells, so these
  // end as 0 and 5.
  minIndex_ = maxIndex_ = -1;
  for (int i = 0; i < std::ssize(cellInfos_); ++i) {
    SceneObject* shown = Present(cellInfos_[i], Render::AllCells);
    if (!shown) continue;
    if (minIndex_ < 0) minIndex_ = i;
    maxIndex_ = i;
    shown->SetActive(true);  // a cell that the last list kept may have been hidden by its render
    RenderEntry(*shown, i);
  }
}

void DataScrollView::UpdateList() {
  for (int i = 0; i < std::ssize(cellInfos_); ++i) UpdateCell(i);
}

void DataScrollView::UpdateCell(int index) {
  CheckIndex("entry", index, cellInfos_.size(), 0);
  const CellInfo& entry = cellInfos_[index];
  // An entry without a cell is skipped, not given one: Present does that, and has it rendered
  // then.
  if (entry.obj && !IsOutRange(entry.pos)) RenderEntry(*entry.obj, index);
}

void DataScrollView::UpdateSize() { planeSize_ = scrollRect_->Rect().Size(); }

void DataScrollView::RollTop() { RollTo({}); }

void DataScrollView::RollBottom() {
  // Content 1800 high in a view of 300 goes to 1500. The view's size is the stored one, so
  // UpdateSize must follow a resize.
  RollTo({content_->AnchoredPosition().x, content_->Height() - planeSize_.y});
}

void DataScrollView::OnClickCell(SceneObject& clicked) {
  Log::Trace("OnClickCell " + clicked.Name());
}

void DataScrollView::DisposeAll() {
  // Emptying the functions also frees whatever they captured, so a destroyed list keeps no script
  // objects alive through them.
  renderCallback = nullptr;
  onClickCallBack = nullptr;
}

void DataScrollView::CheckIndex(std::string_view what, int index, size_t count, int first) {
  // The first test keeps the difference from being negative. Counted from 1 in a list of 5, index
  // 5 passes as 4 < 5 and 6 throws.
  if (index >= first && std::cmp_less(index - first, count)) return;
  throw std::out_of_range(
      fmt::format("{} {} is not in a list of {}, counted from {}", what, index, count, first));
}

Vec2 DataScrollView::GridPosition(int index) const {
  Vec2 steps(index % PerLine());
  steps[Axis()] = index / PerLine();
  return steps * (cellSize_ + space) * Vec2(1, -1);
}

float DataScrollView::LengthOf(int cells) const {
  // A line that is only partly filled counts as whole: 7 cells at 3 a line take 3 lines.
  const int lines = cells / PerLine() + (cells % PerLine() != 0);
  return (cellSize_ + space)[Axis()] * lines;
}

SceneObject* DataScrollView::Present(CellInfo& entry, Render which) {
  if (IsOutRange(entry.pos)) {
    // The cell goes back to the pool at once, so an entry later in the same pass can take it
    // instead of a new copy.
    if (entry.obj) Release(entry);
    return nullptr;
  }
  const bool isNew = !entry.obj;
  if (isNew) entry.obj = GetPoolsObj();
  if (isNew || which == Render::AllCells) entry.obj->SetLocalPosition(entry.pos);
  return isNew || which == Render::AllCells ? entry.obj.Get() : nullptr;
}

void DataScrollView::ScrollRectListener() {
  for (int i = 0; i < std::ssize(cellInfos_); ++i) {
    if (SceneObject* shown = Present(cellInfos_[i], Render::NewCells)) RenderEntry(*shown, i);
  }
}

void DataScrollView::SetUp() {
  scrollRect_ = Owner().Require<ScrollRect>();
  RectTransform& content = scrollRect_->Content();
  if (!cell && content.Owner().ChildCount() == 0) {
    throw std::runtime_error(Owner().Path() + " has no cell to copy");
  }
  if (!cell) cell = content.Owner().Child(0);
  // The handler is connected by the pool's setup step, so each cell gets it once, however many
  // entries it goes on to show.
  pool_.Open(*cell, [this](SceneObject& made) {
    if (Button* button = made.Get<Button>()) {
      button->onClick.Connect(*this, [this, &made] { OnClickCell(made); });
    }
  });

  RectTransform& cellRect = cell->GetOrAdd<RectTransform>();
  PinToTopLeft(cellRect);
  cellRect.SetAnchoredPosition({});
  cellSize_ = cellRect.Size();
  UpdateSize();
  PinToTopLeft(content);
  // Init takes this reference as the sign that setup is done. It is assigned after the check for a
  // cell, so if that throws, the next Init tries again.
  content_ = content;

  scrollRect_->onValueChanged.Clear();
  scrollRect_->onValueChanged.Connect(*this, [this](Vec2) { ScrollRectListener(); });
}

// It may stretch across the scroll axis, and is made to if its anchors are anywhere else.
void DataScrollView::PinToTopLeft(RectTransform& rect) const {
  const Anchors across = Axis() == 1 ? Anchors{kTopLeft, {1, 1}} : Anchors{{0, 0}, kTopLeft};
  rect.SetPivot(kTopLeft);
  if (!IsSame(rect.GetAnchors(), {kTopLeft, kTopLeft})) rect.SetAnchors(across);
}

bool DataScrollView::IsOutRange(Vec2 pos) const {
  // How far the cell's near edge lies past the start of the view. Scrolled by 130, an entry at y
  // -120 gives -10 and is still partly visible with a cell of 50; one at -60 gives -70 and is out.
  const float intoView = Dot(content_->AnchoredPosition() + pos, Along(1));
  return intoView < -cellSize_[Axis()] || intoView > scrollRect_->Rect().Size()[Axis()];
}

void DataScrollView::SizeContent(int num) {
  content_->SetLength(Axis(), std::max(LengthOf(num), scrollRect_->Rect().Size()[Axis()]));
  if (num == maxCount_) return;
  Vec2 start = content_->AnchoredPosition();
  start[Axis()] = 0;
  content_->SetAnchoredPosition(start);
}

void DataScrollView::ResizeEntries(int num) {
  const int before = static_cast<int>(cellInfos_.size());
  // Going from 10 entries to 6 releases the cells of 6 to 9; going back computes only those
  // positions anew. Kept entries also keep their position, so a changed `row` or `space` reaches
  // them only with isClearList.
  const int kept = isClearList ? 0 : std::min(num, before);
  for (int i = kept; i < before; ++i) Release(cellInfos_[i]);
  cellInfos_.resize(num);
  for (int i = kept; i < num; ++i) cellInfos_[i].pos = GridPosition(i);
}

void DataScrollView::RenderEntry(SceneObject& shown, int index) const {
  shown.SetName(std::to_string(index));
  Guarded([&] { Invoke(renderCallback, shown, index + 1); });
}

void DataScrollView::RollTo(Vec2 position) {
  // Otherwise the movement left from a drag would carry the content on from its new place.
  scrollRect_->StopMovement();
  content_->SetAnchoredPosition(position);
  UpdateList();
}

}  // namespace moonleaf
