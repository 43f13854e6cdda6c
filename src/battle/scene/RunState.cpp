#include "battle/scene/RunState.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/StoredLists.h"

namespace moonleaf {

RunState::RunState(GameScene& scene)
    : Collaborator(scene), curPlayerAttr(std::make_shared<AttrTypeGroup>()) {}

int RunState::Getchapterid() {
  const BaseInfo& account = *Globals::baseInfo;
  return Globals::playMode() == Globals::GamePlayMode::Elite ? account.elitechapterid
                                                             : account.chapterid;
}

int RunState::GetChapterStartPass() const {
  return chapter != 0 && Globals::AttrExt.contains(AttrId::Awakening) ? 0 : 1;
}

void RunState::AddCoins(int count) {
  dropCoin += count;
  RunSave::DropCoin.Set(dropCoin);
}

void RunState::CountKill(int bioId) {
  ++killBio[bioId];
  RunSave::KillBio.Set(StoredLists::WritePairs(killBio));
}

}  // namespace moonleaf
