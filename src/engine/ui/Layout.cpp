/*
 * Sizes and places the rectangles of an object tree. MarkDirty queues the topmost object
 * concerned, RebuildDirty empties the queue, and each rebuild walks its tree once for widths and
 * once for heights. On the way down, a fitter sets its own rectangle and a group then places its
 * children, asking them for preferred lengths. Changes made by a rebuild do not queue another.
 */
#include "engine/ui/Layout.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace moonleaf {
namespace {

std::vector<Ref<SceneObject>> dirty;
// A rebuild reaches everything that its own changes concern.
bool rebuilding = false;

// Enabled is enough, so that a panel can be laid out before it is shown.
template <class T>
T* EnabledOn(const SceneObject* object) {
  T* component = object ? object->Get<T>() : nullptr;
  return component && component->Enabled() ? component : nullptr;
}

void ArrangeTree(const SceneObject& object, int axis) {
  // The fitter goes first because the group divides up the size it sets. Parents go before
  // children for the same reason.
  if (auto* fitter = EnabledOn<ContentSizeFitter>(&object)) fitter->Arrange(axis);
  if (auto* group = EnabledOn<LayoutGroup>(&object)) group->Arrange(axis);
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).Active()) ArrangeTree(object.Child(i), axis);
  }
}

std::optional<float> ImposedLength(const RectTransform& rect, int axis) {
  const auto* element = EnabledOn<LayoutElement>(&rect.Owner());
  // Zero or less means that the element imposes nothing on this axis.
  if (element && element->preferredSize[axis] > 0) return element->preferredSize[axis];
  return std::nullopt;
}

// What a line gives to a child that has so much room. A group within a group keeps its size, unless
// a fitter says otherwise.
float LengthInLine(RectTransform& item, int axis, float room = kMaxFloat) {
  const auto* fitter = EnabledOn<ContentSizeFitter>(&item.Owner());
  if (fitter && fitter->Fits(axis)) return fitter->FittedLength(axis);
  if (const auto imposed = ImposedLength(item, axis)) return *imposed;
  if (EnabledOn<LayoutGroup>(&item.Owner())) return item.Size()[axis];
  const float preferred = Layout::PreferredLength(item, axis);
  // Only the width of a text is capped: one that prefers 300 in a room of 200 gets 200 and can
  // wrap. Without positive room there is no cap.
  const bool wraps = axis == 0 && item.Owner().Get<Text>();
  return wraps && room > 0 ? std::min(preferred, room) : preferred;
}

}  // namespace

void Layout::RebuildNow(SceneObject& object) {
  rebuilding = true;
  Guarded([&] {
    // All widths are settled before any height, since the height of a wrapped text depends on its
    // width.
    for (const int axis : {0, 1}) ArrangeTree(object, axis);
  });
  rebuilding = false;
}

void Layout::MarkDirty(SceneObject& object) {
  // While `rebuilding` is set, the spans that a rebuild assigns would otherwise mark their objects
  // again.
  if (rebuilding || !object.ActiveInScene()) return;
  SceneObject* top = &object;
  while (EnabledOn<LayoutGroup>(top->Parent())) top = top->Parent();
  // The climb ends at the first parent without an enabled group, so changes deep in nested groups
  // share one entry. An object with no LayoutDriver has nothing to arrange and is not queued.
  const Ref<SceneObject> root = top;
  if (top->Get<LayoutDriver>() && std::ranges::find(dirty, root) == dirty.end())
    dirty.push_back(root);
}

// An imposed length wins, then the first enabled part that gives an answer, in component order;
// otherwise the present size stands.
float Layout::PreferredLength(RectTransform& rect, int axis) {
  if (const auto imposed = ImposedLength(rect, axis)) return *imposed;
  for (CanvasPart* part : rect.Owner().GetAll<CanvasPart>()) {
    if (!part->Enabled()) continue;
    if (const auto length = part->PreferredLength(axis)) return *length;
  }
  return rect.Size()[axis];
}

void Layout::RebuildDirty() {
  // The loop relies on MarkDirty adding nothing meanwhile, which is what the flag in RebuildNow is
  // for. Entries whose object is gone are skipped.
  for (const Ref<SceneObject> root : dirty) {
    if (root) RebuildNow(*root);
  }
  dirty.clear();
}

float ContentSizeFitter::FittedLength(int axis) const {
  // `maxWidth` limits the width only; heights are free.
  return std::min(Layout::PreferredLength(Rect(), axis), axis == 0 ? maxWidth : kMaxFloat);
}

void ContentSizeFitter::Arrange(int axis) {
  if (Fits(axis)) Rect().SetLength(axis, FittedLength(axis));
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (SceneObject* child : Owner().Children()) {
    const auto* element = EnabledOn<LayoutElement>(child);
    RectTransform* rect = child->Get<RectTransform>();
    if (rect && child->Active() && !(element && element->ignoreLayout)) items.push_back(rect);
  }
  return items;
}

float LayoutGroup::Room(int axis) const { return Rect().Size()[axis] - Padding(axis); }

float LayoutGroup::AlignedLow(int axis, float length) const {
  const Vec2 shares = SpareShares(alignment);
  // Low is the bottom on the vertical axis, so the share is turned around. With a room of 100, a
  // length of 60 and a share of one half, the content starts 20 above the low padding.
  const float before = axis == 0 ? shares.x : 1 - shares.y;
  return Rect().Box().min[axis] + padding.Low()[axis] + (Room(axis) - length) * before;
}

void LayoutGroup::OnChildrenChanged() { Layout::MarkDirty(Owner()); }

void LineLayout::Arrange(int axis) { axis == axis_ ? ArrangeAlong() : ArrangeAcross(); }

std::optional<float> LineLayout::PreferredLength(int axis) {
  const std::vector<RectTransform*> items = Items();
  // The check for no items matters: the size is unsigned, and 0 - 1 would wrap to a huge number.
  // Three items of 40 with a spacing of 10 need 140 before padding.
  float length = axis == axis_ && !items.empty() ? spacing * (items.size() - 1) : 0;
  for (RectTransform* item : items) {
    const float own = LengthInLine(*item, axis);
    length = axis == axis_ ? length + own : std::max(length, own);
  }
  return length + Padding(axis);
}

// Rows run to the right, columns downward.
void LineLayout::ArrangeAlong() {
  std::vector<RectTransform*> items = Items();
  // Positions grow upward, so a column is placed from its last child to its first.
  if (axis_ == 1) std::ranges::reverse(items);
  // PreferredLength includes the padding, which AlignedLow adds by itself. A line always returns a
  // value, so it can be dereferenced.
  float low = AlignedLow(axis_, *PreferredLength(axis_) - Padding(axis_));
  for (RectTransform* item : items) {
    const float length = LengthInLine(*item, axis_);
    item->SetSpan(axis_, low, length);
    low += length + spacing;
  }
}

void LineLayout::ArrangeAcross() {
  const int axis = 1 - axis_;
  for (RectTransform* item : Items()) {
    const float length = expand ? Room(axis) : LengthInLine(*item, axis, Room(axis));
    item->SetSpan(axis, AlignedLow(axis, length), length);
  }
}

void GridLayout::Arrange(int axis) {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  const int perRow = Columns(count);
  const float extent = Extent(axis, count);
  const float low = AlignedLow(axis, extent);
  const Vec2 pitch = cellSize + spacing;
  for (int i = 0; i < count; ++i) {
    const float offset =
        axis == 0 ? i % perRow * pitch.x : extent - cellSize.y - i / perRow * pitch.y;
    items[i]->SetSpan(axis, low + offset, cellSize[axis]);
  }
}

std::optional<float> GridLayout::PreferredLength(int axis) {
  // Without a fixed number of columns, the count follows from the width, so no width can be
  // derived from it.
  if (axis == 0 && columns <= 0) return std::nullopt;
  return Extent(axis, static_cast<int>(Items().size())) + Padding(axis);
}

int GridLayout::Columns(int items) const {
  constexpr float kRounding = 0.01f;
  // The last cell needs no spacing after it, hence the added one: a room of 230 with cells of 50
  // and a spacing of 10 gives 240 / 60, so 4. The small extra keeps an exact fit from being
  // rounded down to 3.
  const int fitting = FloorToInt(Ratio(Room(0) + spacing.x + kRounding, cellSize.x + spacing.x));
  // No more columns than items, so that a short row is aligned by its true width, and at least
  // one, since callers divide by the result.
  return std::max(std::min(columns > 0 ? columns : fitting, items), 1);
}

float GridLayout::Extent(int axis, int items) const {
  if (items == 0) return 0;
  const int perRow = Columns(items);
  // Rounds up, so five items in rows of three take two rows.
  const int cells = axis == 0 ? perRow : (items + perRow - 1) / perRow;
  return cells * cellSize[axis] + (cells - 1) * spacing[axis];
}

}  // namespace moonleaf
