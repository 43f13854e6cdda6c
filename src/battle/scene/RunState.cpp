/*
 * Keeps the chapter, room, coins and kills of a run in step with the store. At the start
 * ChooseStart comes first, then EnterMode, which may throw away a stored run, and then Restore,
 * which reads what is left. During play Advance, AddCoins and CountKill change the field and write
 * it through.
 */
#include "battle/scene/RunState.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "battle/scene/StoredLists.h"
#include "engine/core/Parse.h"
#include "framework/settings/Settings.h"
#include "framework/util/StringUtil.h"

namespace moonleaf {
namespace {

using Mode = Globals::GamePlayMode;

// The 12 of "Map12_3".
std::optional<int> ChapterOfMap(std::string_view name) {
  // "Map12_3" is cut to "Map12"; the last character that is no digit is at index 2, so the number
  // starts at 3. In a name of digits alone the search gives npos, and adding 1 wraps to 0, which
  // keeps the whole text.
  const std::string_view head = name.substr(0, name.find('_'));
  return ParseInt(head.substr(head.find_last_not_of("0123456789") + 1));
}

}  // namespace

RunState::RunState(GameScene& scene)
    : Collaborator(scene), curPlayerAttr(std::make_shared<AttrTypeGroup>()) {}

void RunState::ChooseStart() {
  // Must come first, as GetChapterStartPass looks at chapter.
  chapter = Getchapterid();
  pass = RunSave::Pass.Get(GetChapterStartPass());
  if (chapter == kTutorial) {
    pass = GetChapterStartPass();
    Globals::ClearGameSceneHistory(true);
  } else if (pass == 0) {
    pass = GetChapterStartPass();
    RunSave::Pass.Set(pass);
  }
}

void RunState::EnterMode() {
  if (Globals::playMode() == Mode::Arena) {
    chapter = kArena;
    RunSave::ArenaFightTime.Set(std::to_string(StringUtil::GetUnixTime()));
  }
  if (Globals::playMode() == Mode::Chapter) ForgetOtherChapter();
  NoteFirstRun();
}

void RunState::Restore() {
  // With no stored value the current room counts as the furthest, so pass must be settled by now.
  passOld = RunSave::PassOld.Get(pass);
  dropCoin = RunSave::DropCoin.Get();
  for (const auto& [id, count] : StoredLists::ReadPairs(RunSave::KillBio.Get())) {
    if (BioSettings::Get(id)) killBio[id] += count;
  }
}

void RunState::ForgetOtherChapter() {
  const std::string mapName = RunSave::LastMapName.Get();
  if (mapName.empty() || ChapterOfMap(mapName) == chapter) return;
  pass = 0;
  RunSave::PassOld.Set(0);
  Globals::ClearGameSceneHistory(true);
}

void RunState::NoteFirstRun() const {
  if (chapter == kArena) return;
  // Chapter 1 leaves the stored flag as it is: the tutorial sets it, the next chapter 1 still
  // finds it set, and any later chapter clears it.
  if (chapter != 1) RunSave::IsFirstOneChapter.Set(chapter == kTutorial);
  Globals::IsFirstOneChapter = RunSave::IsFirstOneChapter.Get() == 1;
  if (chapter == 1 && Globals::IsFirstOneChapter) scene_.revive.ForgoRevives();
}

void RunState::Advance() {
  ++pass;
  if (chapter == kTutorial) return;
  RunSave::Pass.Set(pass);
  // The field passOld stays unchanged on purpose for RunReport::IsNewRecord. With passOld at 5,
  // stepping from 3 to 4 stores the room but keeps the record.
  if (passOld < pass) RunSave::PassOld.Set(pass);
}

int RunState::Getchapterid() {
  const BaseInfo& account = *Globals::baseInfo;
  return Globals::playMode() == Mode::Elite ? account.elitechapterid : account.chapterid;
}

int RunState::GetChapterStartPass() const {
  return chapter != kTutorial && Globals::AttrExt.contains(AttrId::Awakening) ? 0 : 1;
}

void RunState::AddCoins(int count) {
  dropCoin += count;
  RunSave::DropCoin.Set(dropCoin);
}

void RunState::CountKill(int bioId) {
  ++killBio[bioId];
  // Once the battle is finished, kills still count in memory but no longer reach the store.
  if (!scene_.results.isFinished) RunSave::KillBio.Set(StoredLists::WritePairs(killBio));
}

}  // namespace moonleaf
