// What a run has earned, and its report to the scripts, who grant it. A report is dropped while
// the scripts' function is not bound.
#pragma once

#include <string>

#include "battle/globals/Globals.h"

namespace moonleaf {

class RunReport {
 public:
  explicit RunReport(const GameScene& scene) : scene_(scene) {}

  // The experience of the chapter's rooms: all of them, or those before the current one.
  int GetPlayerExp(bool isWin) const;
  // These two include the hero's bonuses.
  int FinalExp(bool isWin) const;
  int FinalCoins() const;
  // The progress through the chapter, in percent rounded up, from 5 to 99.
  int GetResultScore() const;
  bool IsNewRecord() const;

  std::string GetResultJson(bool isWin) const;
  std::string GetStatisticsJson() const;

  void SendChapterOver(bool isWin) const;
  void SendChapterQuit() const;
  void SendArenaOver() const;
  void SendArenaQuit() const;

 private:
  int RoomId() const;

  const GameScene& scene_;
};

}  // namespace moonleaf
