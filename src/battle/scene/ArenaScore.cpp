/*
 * Keeps the score in two parts, the room's unbanked gains and the banked total, and shows their
 * sum on the label. Kills end in Gain, which adds to the room's part; SaveAreaScore moves that
 * part into the total and stores it. Only the total is stored, so ReadAreaScore starts again
 * without the gains of a room that was never banked.
 */
#include "battle/scene/ArenaScore.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/hud/CountingNumber.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/CameraAdapter.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TableText.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void ArenaScore::ReadAreaScore() {
  SetActiveX(arenaBar, Globals::playMode() == Globals::GamePlayMode::Arena);
  isHighScoreAniPlayed_ = RunSave::HighScoreAniPlayed.Get() == 1;
  curArenaPassScore_ = 0;
  allArenaPassScore_ = RunSave::AllArenaPassScore.Get();
  UpdateAreaScore(false);
}

void ArenaScore::ReadLevelScore(const GameLevelsSetting& row) {
  const std::vector<float> parts = TableText::Floats(row.Score, '^');
  // A row with fewer than two parts leaves the previous values in force. "5^50" gives 5 for a
  // small kill and 50 for a boss.
  if (parts.size() < 2) return;
  curLevelSmallSorceParm_ = parts[0];
  curLevelBossSorceParm_ = parts[1];
}

void ArenaScore::Gain(float score) {
  if (scene_.results.isFinished) return;
  curArenaPassScore_ += score;
  // The last kills' pick-ups arrive after the room has been banked.
  if (scene_.room.isPassClear) SaveAreaScore();
  UpdateAreaScore(true);
  SpineUtil::PlayAni(arenaScoreAddAni, "animation");
}

void ArenaScore::SaveAreaScore() {
  // The exchange empties the room's part, so a repeated call adds nothing and Score() stays the
  // same.
  allArenaPassScore_ += std::exchange(curArenaPassScore_, 0.0f);
  RunSave::AllArenaPassScore.Set(allArenaPassScore_);
}

float ArenaScore::GetScoreBuffNum() const {
  return Characters::MysteryBonus() * static_cast<float>(scene_.characters.MysteryUsedNum) +
         scene_.run.curPlayerAttr->Scorepercent.Val();
}

int ArenaScore::FinalScore() const {
  // The bonus is rounded down by itself: a score of 1010 with a share of 0.25 gives 1010 + 252 =
  // 1262.
  return Score() + FloorToInt(GetScoreBuffNum() * static_cast<float>(Score()));
}

Vec2 ArenaScore::LabelPosition() const {
  return Globals::cameraAdapter->ScreenToWorldPoint(arenaScoreAni->Owner().Position());
}

void ArenaScore::UpdateAreaScore(bool isPlayAni) {
  if (arenaScoreAni) arenaScoreAni->ChangeTo(Score(), isPlayAni ? 0.5f : 0);
  // A best of 0 means there is no record to beat, and no banner.
  const int best = Globals::selfAreanScore;
  if (best > 0 && best < Score()) PlayLeftOutToRightAni(*highScore);
}

void ArenaScore::PlayLeftOutToRightAni(RectTransform& ani) {
  constexpr float kBeat = 0.5f;
  // Marked and stored before the tween starts, so neither the next gain nor a restart plays it
  // again.
  if (std::exchange(isHighScoreAniPlayed_, true)) return;
  RunSave::HighScoreAniPlayed.Set(1);
  SceneObject& banner = ani.Owner();
  const float home = banner.LocalPosition().x;
  Tween::Sequence(banner)
      .Append(Tween::LocalMoveX(banner, home + 2.5f * ani.Width(), kBeat))
      .AppendInterval(kBeat)
      .Append(Tween::LocalMoveX(banner, home, kBeat));
}

}  // namespace moonleaf
