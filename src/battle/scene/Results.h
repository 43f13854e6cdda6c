// The end of a run: the ways in which it comes, and the result panel. A run ends once.
#pragma once

#include "battle/scene/GameScene.h"

namespace moonleaf {

class PropItem;
class RectTransform;
class SkeletonGraphic;
class Template;

class Results : Collaborator {
 public:
  using Collaborator::Collaborator;

  bool HoldsControl() const { return AnyShown({ResultUI}); }

  void GameClear();
  void GameOver();
  // The scripts' answer to an arena report.
  void UpdateResultUTip(int gap, int rank, bool isPlayRankUp);

  // Loads the pictures of the rewards won so far, while a room loads, so that the results wait
  // for few of them.
  void PreloadRewards() const;

  // The buttons of the result panel, the exit panel and the tutorial's result panel.
  void OnResultBackClick();
  void OnBackHomeClick();
  void SendResultWin();

  // Set in the scene.
  Ref<SceneObject> ResultUI;
  Ref<SkeletonGraphic> resultFan;
  Ref<SkeletonGraphic> resultBoxAni;
  Ref<RectTransform> propItemParent;
  std::shared_ptr<Template> propItem;

  // A finished run stores and offers nothing more.
  bool isFinished = false;

 private:
  // False if it has ended before.
  bool Finish();
  void TrackNewPlayer(int status) const;

  // In the arena a win is a new best score.
  void ShowResultUI(bool isWin);
  void FillChapterCard(const SceneObject& card) const;
  void FillArenaCard(const SceneObject& card, bool isNewBest) const;
  void AddRewardCells(bool isWin);
  PropItem& AddRewardCell(int id, int count, int bonus);
  void RevealRewards() const;
  void RollCoins() const;

  Ref<PropItem> coinCell_;
  bool isCanResultUIBack_ = false;  // the arena's result waits for the scripts' answer
  bool isPlayAreaRankUp_ = false;
};

}  // namespace moonleaf
