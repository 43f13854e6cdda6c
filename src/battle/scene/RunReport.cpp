/*
 * Sums up a run from the live scene and hands the result to the scripts. The getters keep no
 * copies: they read the run, room, loot and revive state at the time of the call, so a full report
 * must go out while the hero and the room's row still exist. The senders pass an outcome code, the
 * room's id, and rewards and statistics as JSON text; after quitting, both texts are empty
 * containers.
 */
#include "battle/scene/RunReport.h"

#include <algorithm>
#include <cstdint>

#include "battle/combat/Ids.h"
#include "battle/creature/Player.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Revive.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "engine/core/Json.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

// The progress shown is never nothing, nor all, even for a cleared chapter.
constexpr int kLeastScore = 5;
constexpr int kMostScore = 99;

}  // namespace

// Losing in room 3 counts the rows numbered below 3, so the room where the hero fell gives
// nothing. A win counts every row of the chapter, whatever pass is.
int RunReport::GetPlayerExp(bool isWin) const {
  const RunState& run = scene_.run;
  int exp = 0;
  for (const GameLevelsSetting& row : GameLevelsSettings::GetAll()) {
    if (row.Chapter == run.chapter && (isWin || row.Number < run.pass)) exp += row.Exp;
  }
  return exp;
}

int RunReport::FinalExp(bool isWin) const {
  return Calc::GetFinalUserExp(*scene_.room.curPlayer, static_cast<float>(GetPlayerExp(isWin)));
}

int RunReport::FinalCoins() const {
  return Calc::GetFinalCoinDrop(*scene_.room.curPlayer, static_cast<float>(scene_.run.dropCoin));
}

// In whole numbers: in floating point 6 rooms of 10 would come out a little above 60%.
int RunReport::GetResultScore() const {
  const RunState& run = scene_.run;
  // Guards the division below while the number of rooms is not known.
  if (run.passAll <= 0) return kLeastScore;
  const std::int64_t hundredths = std::int64_t{run.pass} * 100;
  // The remainder decides the rounding: room 1 of 3 gives 100 / 3 = 33 with 1 left over, hence 34.
  // Room 10 of 10 gives exactly 100, which the clamp lowers to 99.
  const std::int64_t percent = hundredths / run.passAll + (hundredths % run.passAll > 0 ? 1 : 0);
  return static_cast<int>(std::clamp<std::int64_t>(percent, kLeastScore, kMostScore));
}

bool RunReport::IsNewRecord() const {
  const RunState& run = scene_.run;
  // RunState::Advance raises pass but leaves passOld alone, so this still compares with the reach
  // from before the scene was opened. Equalling it is no record, nor is replaying a chapter below
  // the account's own.
  return run.passOld < run.pass && run.chapter >= RunState::Getchapterid();
}

std::string RunReport::GetResultJson(bool isWin) const {
  ValueList rewards;
  const auto add = [&](int type, int count) {
    // Rewards of zero or less are left out, so a run that earned nothing yields an empty list.
    if (count > 0) rewards.emplace_back(ValueMap{{"type", type}, {"count", count}});
  };
  add(ItemId::kAccountExp, FinalExp(isWin));
  add(ItemId::kCoins, FinalCoins());
  for (const DropGroup& drop : scene_.loot.curDrop) add(drop.selectID, drop.num);
  return ToJson(Value(std::move(rewards)));
}

std::string RunReport::GetStatisticsJson() const {
  int bosses = 0;
  int monsters = 0;
  int pigs = 0;
  for (const auto& [id, count] : scene_.run.killBio) {
    const BioSetting* row = BioSettings::Get(id);
    // Kills of a creature that has no row in the table are skipped.
    if (!row) continue;
    const auto type = static_cast<BioType>(row->BioType);
    if (type == BioType::boss) bosses += count;
    if (type == BioType::normal) monsters += count;
    // A pig is counted here in addition to its type, so one of the normal type raises both
    // numbers.
    if (row->Name == "pig_small" || row->Name == "pig_big") pigs += count;
  }
  return ToJson(Value(ValueMap{{"killbosscount", bosses},
                               {"killmonstercount", monsters},
                               {"killpigcount", pigs},
                               {"revivecount", 1 - scene_.revive.reviveNum}}));
}

int RunReport::RoomId() const { return scene_.room.curGameLevelConfig->Id; }

void RunReport::SendChapterOver(bool isWin) const {
  Invoke(Globals::chapterOver, isWin ? Globals::kRunCleared : Globals::kRunLost, RoomId(),
         GetResultJson(isWin), GetStatisticsJson());
}

void RunReport::SendChapterQuit() const {
  Invoke(Globals::chapterOver, Globals::kRunQuit, RoomId(), "[]", "{}");
}

void RunReport::SendArenaOver() const {
  // False limits the experience to rooms before the current one, although the arena run is
  // reported as cleared below.
  const std::string items = GetResultJson(false);
  const std::string statistics = GetStatisticsJson();
  const int score = scene_.arena.FinalScore();
  Log::Info("ArenaOver resultJson :" + items);
  Log::Info("ArenaOver statisticsJson :" + statistics);
  Log::Info("ArenaOver score :{0}", scene_.arena.Score());
  Log::Info("ArenaOver score add buff after :{0}", score);
  Invoke(Globals::arenaFightOver, Globals::kRunCleared, RoomId(), items, statistics, score);
}

void RunReport::SendArenaQuit() const {
  Invoke(Globals::arenaFightOver, Globals::kRunQuit, RoomId(), "[]", "{}", 0);
}

}  // namespace moonleaf
