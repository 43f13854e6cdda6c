// A list of any length on a ScrollRect, with only as many cell objects as the view shows. A script
// calls Init and then ShowList, and fills each cell as it is handed over. A cell is named after the
// entry that it shows, counted from 0.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "interface/widgets/CellPool.h"

namespace moonleaf {

class DataScrollView : public Component, public DragHandler {
 public:
  enum class Direction { Horizontal, Vertical };
  using CellCallback = std::function<void(SceneObject& cell, int number)>;  // counted from 1

  Direction dir = Direction::Vertical;
  int row = 1;  // cells in a line across the scroll axis
  Vec2 space;
  Ref<SceneObject> cell;     // the template; the content's first child by default
  bool isClearList = false;  // a new list keeps no cell of the one before
  Action beginDragCallback;
  CellCallback renderCallback;
  CellCallback onClickCallBack;  // kept for subclasses: this list forwards no click

  // Stores the callbacks; the first call also sets the list up.
  void Init(CellCallback render, CellCallback onClick = {});
  // A list of another length starts again at its beginning.
  void ShowList(int num);
  // Renders again what is in view.
  virtual void UpdateList();
  void UpdateCell(int index);
  void UpdateSize();
  void RollTop();
  void RollBottom();
  virtual void OnClickCell(SceneObject& clicked);
  virtual void DisposeAll();

  SceneObject& GetPoolsObj() { return pool_.Take(content_->Owner()); }
  void SetPools(Ref<SceneObject> spare) { pool_.Park(spare); }

  bool IsInit() const { return !!content_; }
  bool IsShowed() const { return maxCount_ >= 0; }
  // Of the view, as UpdateSize read it last, and of the template cell.
  Vec2 PlaneSize() const { return planeSize_; }
  Vec2 CellSize() const { return cellSize_; }
  // -1 before the first list.
  int MaxCount() const { return maxCount_; }
  // The first and last entry that the latest ShowList gave a cell; -1 for none.
  int MinIndex() const { return minIndex_; }
  int MaxIndex() const { return maxIndex_; }

 protected:
  struct CellInfo {
    Vec2 pos;  // of its top left corner, from the content's
    Ref<SceneObject> obj;
  };
  enum class Render { NewCells, AllCells };

  // 0 for x, 1 for y.
  int Axis() const { return dir == Direction::Vertical ? 1 : 0; }
  // So far along the scroll axis, which runs down or to the right.
  Vec2 Along(float distance) const { return (Axis() == 1 ? kDown : kRight) * distance; }
  Vec2 GridPosition(int index) const;
  // Of the whole lines that so many cells take.
  float LengthOf(int cells) const;
  RectTransform& Content() const { return *content_; }
  // Throws unless a script's index, which counts from `first`, is one of `count` entries.
  static void CheckIndex(std::string_view what, int index, size_t count, int first);

  // Gives an entry in view a cell at its position, and takes it from any other. Returns the cell if
  // it is due to be rendered.
  SceneObject* Present(CellInfo& entry, Render which);
  void Release(CellInfo& entry) { pool_.Park(std::exchange(entry.obj, nullptr)); }

 private:
  void OnDestroy() override { DisposeAll(); }
  void OnBeginDrag(const PointerEvent&) override { Invoke(beginDragCallback); }
  void OnDrag(const PointerEvent&) override {}
  virtual void ScrollRectListener();

  void SetUp();
  void PinToTopLeft(RectTransform& rect) const;
  int PerLine() const { return std::max(row, 1); }
  bool IsOutRange(Vec2 pos) const;
  void SizeContent(int num);
  void ResizeEntries(int num);
  void RenderEntry(SceneObject& shown, int index) const;
  void RollTo(Vec2 position);

  Ref<ScrollRect> scrollRect_;
  Ref<RectTransform> content_;  // false until set up
  Vec2 planeSize_;
  Vec2 cellSize_;
  std::vector<CellInfo> cellInfos_;
  CellPool pool_;
  int maxCount_ = -1;
  int minIndex_ = -1;
  int maxIndex_ = -1;
};

}  // namespace moonleaf
