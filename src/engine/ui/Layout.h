// Components that size and place rectangles by what is in them. They do their work late in a frame
// in which something that concerns them has changed, widths first and then heights.
#pragma once

#include <vector>

#include "engine/text/TextBlock.h"
#include "engine/ui/CanvasPart.h"

namespace moonleaf {

class Layout {
 public:
  // Lays out the object and all that is active below it, at once.
  static void RebuildNow(SceneObject& object);
  // The object's size or preferred size has changed.
  static void MarkDirty(SceneObject& object);
  // What its parts ask for, else the length that it has.
  static float PreferredLength(RectTransform& rect, int axis);

  // For the frame loop.
  static void RebuildDirty();
};

// After changing a field of one in code, call Layout::MarkDirty.
class LayoutDriver : public CanvasPart {
 public:
  virtual void Arrange(int axis) = 0;

 private:
  void OnCreate() override { Rect(); }
  void OnEnable() override { Layout::MarkDirty(Owner()); }
};

// Gives its own rectangle its preferred size: that of its text or its layout group.
class ContentSizeFitter final : public LayoutDriver {
 public:
  bool horizontal = false;
  bool vertical = true;
  float maxWidth = kMaxFloat;  // a longer text wraps

  bool Fits(int axis) const { return axis == 0 ? horizontal : vertical; }
  float FittedLength(int axis) const;
  void Arrange(int axis) override;
};

// Overrules what its object prefers, along the axes on which its size is above 0.
class LayoutElement final : public CanvasPart {
 public:
  Vec2 preferredSize;
  bool ignoreLayout = false;  // the parent's group leaves the object alone

 private:
  void OnCreate() override { Rect(); }
};

// Places the active children that have a rectangle.
class LayoutGroup : public LayoutDriver {
 public:
  Margins padding;
  TextAnchor alignment = TextAnchor::MiddleCenter;

 protected:
  std::vector<RectTransform*> Items() const;
  float Padding(int axis) const { return padding.Low()[axis] + padding.High()[axis]; }
  float Room(int axis) const;
  // The left or bottom edge of something of that length, aligned within the padding.
  float AlignedLow(int axis, float length) const;

 private:
  void OnChildrenChanged() override;
};

// One line of children. Texts get the size that they need, and wrap at a column's width; the others
// keep theirs.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;
  bool expand = false;  // children fill the line's breadth

  void Arrange(int axis) override;
  std::optional<float> PreferredLength(int axis) override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross();

  int axis_;
};

class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout() { alignment = TextAnchor::UpperLeft; }

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;  // 0: as many as fit

  void Arrange(int axis) override;
  std::optional<float> PreferredLength(int axis) override;

 private:
  int Columns(int items) const;
  float Extent(int axis, int items) const;
};

}  // namespace moonleaf
