// How far the run has come. Every change goes to the store, so that a restart resumes it.
#pragma once

#include "battle/combat/CombatTypes.h"
#include "battle/scene/GameScene.h"

namespace moonleaf {

class RunState : Collaborator {
 public:
  explicit RunState(GameScene& scene);

  // Settles chapter and room from the account and the store. The tutorial never resumes.
  void ChooseStart();
  // Then, by the play mode: the arena's chapter and the time that it was entered, or forgetting a
  // stored run of another chapter; and whether this is the player's first run, which has no revive.
  void EnterMode();
  // Reads the rest.
  void Restore();
  // Steps on to the next room.
  void Advance();

  // The chapter that the account plays in the current mode.
  static int Getchapterid();
  // 0 for an account that has the awakening, else 1.
  int GetChapterStartPass() const;
  // Banks and stores them; the counter on the screen is left alone.
  void AddCoins(int count);
  // Counts and stores the kill of a creature of that row.
  void CountKill(int bioId);

  static constexpr int kTutorial = 0;
  static constexpr int kArena = -1;

  int chapter = 0;  // from 1, or one of those two
  int pass = 0;     // the room's number; 0 is the awakening room
  int passAll = 0;
  int passOld = 0;            // the furthest room reached before this scene was opened
  int dropCoin = 0;           // banked coins
  bool isSingleOpen = false;  // the battle runs without the start scene
  OrderedMap<int, int> killBio;
  // Outlives the hero, who comes anew with each room.
  std::shared_ptr<AttrTypeGroup> curPlayerAttr;

 private:
  void ForgetOtherChapter();
  void NoteFirstRun() const;
};

}  // namespace moonleaf
