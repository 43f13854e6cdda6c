// A recycling list in groups, each under a title that folds and unfolds it. A title is named after
// its group, and a cell "group-cell", both counted from 0.
#pragma once

#include <string_view>
#include <utility>

#include "interface/widgets/DataScrollView.h"

namespace moonleaf {

class TitleScrollView final : public DataScrollView {
 public:
  // Indexes count from 0. A title is rendered with no cell and the index -1.
  using GroupCallback =
      std::function<void(SceneObject* title, SceneObject* cell, int group, int index)>;
  // The group's number counts from 1.
  using TitleCallback = std::function<void(int number, bool expanded, SceneObject& title)>;

  Ref<SceneObject> titleButton;  // the template; the content's child "Button" by default
  float backgroundMargin = 0;    // extra length of an expanded title's child "background"
  bool isExpand = true;          // how the groups of a new list start
  Vec2 titleSpace;
  bool isHideZeroCellTitle = false;
  // Scripts know these two by the names of the plain list's callbacks, which stay unused here.
  GroupCallback groupRenderCallback;
  GroupCallback groupClickCallback;
  TitleCallback onTitleClickCallBack;

  void Init(GroupCallback render, GroupCallback onClick = {}, TitleCallback onTitleClick = {});
  // The groups' numbers of cells, as in "4|0|12". As many groups as before stay folded as they
  // were.
  void ShowList(std::string_view numStr);
  // Folds or unfolds a group, counted from 1.
  void OnClickExpand(int index);
  void UpdateList() override { PresentAll(Render::AllCells); }
  void OnClickCell(SceneObject& clicked) override;
  void DisposeAll() override;

 private:
  struct ExpandInfo {
    Ref<SceneObject> button;  // false for a hidden group
    bool isExpand = false;
    std::vector<CellInfo> cellInfos;
  };

  void ScrollRectListener() override { PresentAll(Render::NewCells); }

  void SetUpTitles();
  // The group and the index of one of its cells, from the cell's name.
  std::pair<int, int> PlaceOf(const SceneObject& cell) const;
  void OnClickTitle(SceneObject& title);
  void Fill(int group, int count);
  void LayOut();
  void SizeBackground(const ExpandInfo& group) const;
  float OpenLength(const ExpandInfo& group) const;
  void PresentAll(Render which);
  void PresentGroup(int group, Render which);
  void RenderTitle(int group) const;

  bool titlesAreSetUp_ = false;
  Vec2 buttonPosition_;
  Vec2 buttonSize_;
  Vec2 backgroundOriginSize_;
  std::vector<ExpandInfo> expandInfos_;
  CellPool titles_;
};

}  // namespace moonleaf
