/*
 * Reads what a room can drop, draws its items, deals them out to the monsters and tracks the
 * pick-ups on the ground. ReadRow must come before CheckBioDropItem, which draws from the table it
 * fills and needs the room's monsters in place. Items enter curDrop when they are drawn, not when
 * they are picked up, and SavedDropList stores that list. Gather and ClearRoom share the counters
 * of the room's pick-ups.
 */
#include "battle/scene/Loot.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Ids.h"
#include "battle/combat/WeightedDraw.h"
#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "battle/globals/RunSave.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Hud.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "battle/scene/StoredLists.h"
#include "battle/world/DropCoin.h"
#include "engine/scene/Template.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TableText.h"
#include "framework/util/ZelkovaExtensions.h"
#include "interface/widgets/PropItem.h"

namespace moonleaf {
namespace {

constexpr float kLeftoverSeconds = 3;
constexpr float kRewardRestSeconds = 1;

// An id without a row, 0 among them, has type 0.
int TypeOfItem(int id) {
  const PropsSetting* row = PropsSettings::Get(id);
  return row ? row->Type : 0;
}

bool IsTreasure(int id) {
  return TypeOfItem(id) == ItemType::kEquipment || TypeOfItem(id) == ItemType::kBlueprint;
}

// "min|max", or one number for both.
KillYield::Range InitDropConfig(std::string_view config) {
  const std::vector<int> ends = TableText::Ints(config, '|');
  if (ends.empty()) return {};
  // "5|9" gives 5 to 9, of which a draw yields 5 to 8, and "5" gives 5 for both. With three or
  // more numbers, the first serves as both ends.
  return {ends[0], ends[ends.size() == 2 ? 1 : 0]};
}

// "id^chance^health|...", in percent.
std::vector<DropLoveInfo> ReadHearts(std::string_view text) {
  std::vector<DropLoveInfo> hearts;
  for (const std::string& entry : TableText::Entries(text)) {
    const std::vector<int> parts = TableText::Ints(entry, '^');
    // "3^25^10" is heart 3 with a chance of 0.25 and a cure of 0.1. An entry without exactly three
    // numbers is skipped.
    if (parts.size() == 3) hearts.push_back({parts[0], parts[1] / 100.0f, parts[2] / 100.0f});
  }
  return hearts;
}

// The list must not be empty. An iterator is returned so that HandOut can also erase the pick.
template <class T>
auto AnyOf(std::vector<T>& items) {
  return items.begin() + Random::Game().Range(0, static_cast<int>(items.size()));
}

}  // namespace

void Loot::ReadDropList() {
  for (const auto& [id, count] : StoredLists::ReadPairs(RunSave::DropTemp.Get())) {
    // Restored entries carry just an id and a count; ids that the item table no longer knows are
    // dropped.
    if (PropsSettings::Get(id)) curDrop.push_back({.idList = {}, .num = count, .selectID = id});
  }
}

void Loot::SavedDropList() const {
  StoredLists::Pairs items;
  for (const DropGroup& drop : curDrop) items.emplace_back(drop.selectID, drop.num);
  RunSave::DropTemp.Set(StoredLists::WritePairs(items));
}

void Loot::ClearRoom() {
  // The list is emptied first; what still lies there is hidden at once and destroyed a little
  // later.
  for (const Ref<DropCoin> leftover : std::exchange(curDropCoin, {})) {
    if (!leftover) continue;
    leftover->Owner().SetActive(false);
    leftover->Owner().Destroy(kLeftoverSeconds);
  }
  allDropNum = 0;
  allDropBombNum = 0;
  isStartCoinRolling_ = false;
}

void Loot::ReadRow(const GameLevelsSetting& row) {
  const ComConfigSetting& shown = ComConfigSettings::Require(ConfigId::kPickUpsShown);
  normal = {
      InitDropConfig(row.MobsCoin), {shown.Param1, shown.Param2}, {shown.Param5, shown.Param6}};
  boss = {InitDropConfig(row.BossCoin), {shown.Param3, shown.Param4}, {shown.Param7, shown.Param8}};
  dropLoveInfoList = ReadHearts(row.LoveDrop);

  // Cleared before the early return, so a row without drops does not keep the previous table.
  dropInfoList_.clear();
  const DropSetting* drops = row.Drop > 0 ? DropSettings::Get(row.Drop) : nullptr;
  if (!drops) return;
  for (const std::string& set : TableText::Entries(drops->DropGrope, '#')) {
    dropInfoList_.push_back(ReadDropSet(set));
  }
}

// "weight^id-id^count|..."
Loot::DropInfo Loot::ReadDropSet(std::string_view text) const {
  DropInfo set;
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<std::string> parts = Split(entry, '^');
    if (parts.size() < 3 || parts[1].empty()) continue;
    DropGroup drop{.idList = TableText::Ints(parts[1], '-'), .num = ToInt32(parts[2])};
    // The first candidate decides for the whole entry whether the treasure bonus applies.
    if (IsTreasure(drop.idList.front())) {
      drop.weightEx = ToInt(scene_.run.curPlayerAttr->TreasureDrop.Val());
    }
    // A table weight of 50 with a bonus of 10 gives 60 here and adds 70 to the total.
    drop.weight = ToInt32(parts[0]) + drop.weightEx;
    // The bonus counts twice here, so it also makes an empty draw possible.
    set.totalWeight += drop.weight + drop.weightEx;
    set.drop.push_back(std::move(drop));
  }
  return set;
}

void Loot::CheckBioDropItem() { HandOut(DrawItems()); }

// Equipment comes out piece by piece.
std::vector<DropGroup> Loot::DrawItems() {
  std::vector<DropGroup> queue;
  for (DropInfo& set : dropInfoList_) {
    // Each set is drawn on its own. In that example, 10 of the 70 parts belong to no entry and
    // give null.
    DropGroup* chosen = PickByRoll(set.drop, RollWeight(set.totalWeight), &DropGroup::weight);
    if (!chosen) continue;
    chosen->selectID = *AnyOf(chosen->idList);
    if (chosen->selectID == 0) continue;
    // Credits the full count before equipment is split, so 3 swords are one entry in curDrop but
    // three in the queue.
    Credit(*chosen);
    if (TypeOfItem(chosen->selectID) == ItemType::kEquipment) {
      DropGroup piece = *chosen;
      piece.num = 1;
      queue.insert(queue.end(), std::max(chosen->num, 0), piece);
    } else {
      queue.push_back(*chosen);
    }
  }
  return queue;
}

void Loot::Credit(const DropGroup& drop) {
  // Matches by item, so a new drop also adds to an entry restored from the save.
  const auto held = std::ranges::find(curDrop, drop.selectID, &DropGroup::selectID);
  if (held == curDrop.end()) {
    curDrop.push_back(drop);
    PropItem::LoadPictures(drop.selectID);  // for the results, which show it in a cell
  } else {
    held->num += drop.num;
  }
}

void Loot::HandOut(std::vector<DropGroup> queue) const {
  // A copy, so that shuffling leaves the room's own order alone.
  std::vector<Ref<Monster>> monsters = scene_.room.curMonsterList;
  if (monsters.empty()) return;
  Globals::ListRandom(monsters);
  for (std::size_t turn = 0; !queue.empty(); ++turn) {
    const auto drop = AnyOf(queue);
    // Dealing goes round the shuffled monsters: 5 drops among 3 monsters make 2, 2 and 1. The drop
    // is copied before the erase, which invalidates the iterator.
    monsters[turn % monsters.size()]->dropIDList.push_back(*drop);
    queue.erase(drop);
  }
}

void Loot::Gather() {
  // Pick-ups that are gone must leave the list first, since the lines below dereference every
  // entry.
  std::erase(curDropCoin, nullptr);
  const auto landed =
      std::ranges::count_if(curDropCoin, [](auto pickUp) { return pickUp->isLand; });
  // Nothing is released until as many have landed as the room dropped, so they all go together.
  if (landed >= allDropNum) {
    for (const Ref<DropCoin> pickUp : curDropCoin) pickUp->isCanBomb = true;
  }
  // The flag is set once allDropBombNum is above zero, so the counter rolls once per room.
  if (allDropBombNum > 0 && !std::exchange(isStartCoinRolling_, true)) scene_.hud.RollCoins();
}

// Shows a reward without crediting it. The item is not added to curDropCoin, so Gather does not
// release it and it needs a delay of its own.
void Loot::ShowDropAni(int id, int count, Vec2 origin) {
  auto& item = prop->Instantiate(equipParent.Get()).Require<DropProp>();
  item.Init(id, count);
  item.Toss(origin);
  Globals::DelayAction(
      item, [&item] { item.isCanBomb = true; }, kRewardRestSeconds);
}

}  // namespace moonleaf
