/*
 * Describes the two list views to the scripts, along with the enum for their direction.
 * TitleScrollView names DataScrollView as its base, so its entry holds only what it adds or binds
 * differently. The three constants are set up in the order they stand in: the enum, the base, then
 * the derived class.
 */
#include "engine/core/Describe.h"
#include "framework/util/ZSceneObjectExtensions.h"
#include "interface/widgets/TitleScrollView.h"

namespace moonleaf {
namespace {

using enum DataScrollView::Direction;

// Pairs each script name with its value; the `using enum` above lets both stand here unqualified.
const DescribeEnum<DataScrollView::Direction> kDirection("Direction", {{"Horizontal", Horizontal},
                                                                       {"Vertical", Vertical}});

// Plane and cell sizes are vectors in C++; the small lambdas split each into a width and a height,
// so scripts read plain numbers.
const auto kDataScrollView =
    Describe<DataScrollView, Component>("DataScrollView")
        .Field("dir", &DataScrollView::dir)
        .Field("row", &DataScrollView::row)
        .Field("space", &DataScrollView::space)
        .Field("cell", &DataScrollView::cell)
        .Field("isClearList", &DataScrollView::isClearList)
        .Property("beginDragCallback", &DataScrollView::beginDragCallback)
        .Property("renderCallback", &DataScrollView::renderCallback)
        .Property("onClickCallBack", &DataScrollView::onClickCallBack)
        .Property("isInit", &DataScrollView::IsInit)
        .Property("isShowed", &DataScrollView::IsShowed)
        .Property("planeWidth", [](const DataScrollView& list) { return list.PlaneSize().x; })
        .Property("planeHeight", [](const DataScrollView& list) { return list.PlaneSize().y; })
        .Property("cellWidth", [](const DataScrollView& list) { return list.CellSize().x; })
        .Property("cellHeight", [](const DataScrollView& list) { return list.CellSize().y; })
        .Property("maxCount", &DataScrollView::MaxCount)
        .Property("minIndex", &DataScrollView::MinIndex)
        .Property("maxIndex", &DataScrollView::MaxIndex)
        .Method("Init", &DataScrollView::Init)
        .Method("ShowList", &DataScrollView::ShowList)
        .Method("UpdateList", &DataScrollView::UpdateList)
        .Method("UpdateCell", &DataScrollView::UpdateCell)
        .Method("UpdateSize", &DataScrollView::UpdateSize)
        .Method("RollTop", &DataScrollView::RollTop)
        .Method("RollBottom", &DataScrollView::RollBottom)
        .Method("OnClickCell", &DataScrollView::OnClickCell)
        .Method("GetPoolsObj", &DataScrollView::GetPoolsObj)
        .Method("SetPools", &DataScrollView::SetPools)
        .Method("DisposeAll", &DataScrollView::DisposeAll)
        .Method("SafeSetActive", [](DataScrollView&, SceneObject* object, bool isActive) {
          // The list plays no part in this; the call only passes the object and the state on to
          // SetActiveX.
          SetActiveX(object, isActive);
        });

// `renderCallback`, `onClickCallBack`, `Init` and `ShowList` repeat names of the base entry but
// lead to this class's own members. The two callbacks are the group versions, so a function
// written for a plain list does not simply carry over to a titled one.
const auto kTitleScrollView =
    Describe<TitleScrollView, DataScrollView>("TitleScrollView")
        .Field("titleButton", &TitleScrollView::titleButton)
        .Field("backgroundMargin", &TitleScrollView::backgroundMargin)
        .Field("isExpand", &TitleScrollView::isExpand)
        .Field("titleSpace", &TitleScrollView::titleSpace)
        .Field("isHideZeroCellTitle", &TitleScrollView::isHideZeroCellTitle)
        .Property("renderCallback", &TitleScrollView::groupRenderCallback)
        .Property("onClickCallBack", &TitleScrollView::groupClickCallback)
        .Property("onTitleClickCallBack", &TitleScrollView::onTitleClickCallBack)
        .Method("Init", &TitleScrollView::Init)
        .Method("ShowList", &TitleScrollView::ShowList)
        .Method("OnClickExpand", &TitleScrollView::OnClickExpand);

}  // namespace
}  // namespace moonleaf
