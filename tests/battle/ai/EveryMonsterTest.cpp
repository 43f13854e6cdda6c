/*
 * Sets each monster of a table against a sturdy hero, records for 30 seconds what it does, and
 * compares that with the traits in its row; then it must be killable. Two more tests support the
 * table: one demands a case for each normal monster and boss in the settings, the other puts all
 * the cases into one room of a real run and clears it.
 */
#include <gmock/gmock.h>

#include "MonsterRoom.h"
#include "engine/physics/Collider.h"
#include "support/Run.h"

namespace moonleaf::test {
namespace {

// Bits that add up, so that "oni" expects 1 + 4 = 5. The sums are compared whole, and a trait too
// many fails the test just as a missing one does.
enum Trait : unsigned { kMoves = 1, kTeleports = 2, kHurts = 4, kSummons = 8, kSplits = 16 };

struct Case {
  const char* name;
  unsigned traits;  // kHurts: by an attack, not merely by its touch
};

constexpr Case kCases[] = {
    {"oni", kMoves | kHurts},
    {"umbrella", kMoves},
    {"pig_small", kMoves | kHurts},
    {"pig_big", kMoves | kHurts | kSplits},
    {"snail", kMoves | kHurts},
    {"lantern", kMoves | kHurts},
    {"tanuki", kMoves | kTeleports | kHurts},
    {"archer", kHurts},
    {"oni_lord", kMoves | kHurts},
    {"snow_hare", kMoves | kHurts},
    {"snowman", kMoves | kHurts},
    {"ice_wisp", kMoves | kHurts},
    {"tengu", kMoves | kHurts},
    {"fox_priest", kSummons},
    {"fox_cub", kMoves},
    {"ronin", kMoves | kHurts},
    {"stone_lion", kHurts},
    {"snow_maiden", kMoves | kTeleports | kHurts},
    {"bat", kMoves | kHurts},
    {"spiderling", kMoves | kHurts},
    {"mushroom", kMoves | kHurts},
    {"slime", kMoves | kSplits},
    {"slime_small", kMoves},
    {"skull", kMoves | kTeleports | kHurts},
    {"moth", kSummons},
    {"moth_grub", kMoves},
    {"kappa", kMoves | kHurts},
    {"watcher", kMoves | kHurts},
    {"fire_wheel", kMoves | kHurts},
    {"big_spider", kMoves | kHurts},
    {"straw_dummy", 0},
    {"daruma", kMoves},
    {"frog", kMoves},
};

// GoogleTest finds this by its name and uses it for the parameter's part of the test's name, so
// the names in the table must be unique and made of letters, digits and underscores.
void PrintTo(const Case& monster, std::ostream* out) { *out << monster.name; }

class EveryMonster : public MonsterRoom, public testing::WithParamInterface<Case> {
 protected:
  struct Record {
    unsigned traits = 0;
    int attacks = 0;
    float longestAttack = 0;  // seconds
  };

  // Notes what is seen from outside. More than 1 unit from the start counts as moving, and more
  // than 1 unit within a single frame as teleporting.
  Record Watch(const Monster& monster, const Player& hero, int seconds) {
    Record record;
    const Vec2 start = monster.GetPos();
    float attackTime = 0;
    for (int frame = 0; frame < seconds * kFramesPerSecond && !HasFailure(); ++frame) {
      const Vec2 before = monster.GetPos();
      RunFrames(1);
      if (Distance(monster.GetPos(), start) > 1) record.traits |= kMoves;
      if (Distance(monster.GetPos(), before) > 1) record.traits |= kTeleports;
      // The time is 0 outside an attack, so an attack is counted once, on the first frame that
      // shows it.
      if (monster.isAtking && attackTime == 0) ++record.attacks;
      attackTime = monster.isAtking ? attackTime + Time::Delta() : 0;
      record.longestAttack = std::max(record.longestAttack, attackTime);
      for (const Ref<Monster> other : Living()) {
        EXPECT_TRUE(kRoom.Contains(other->GetPos())) << other->config->Name << ", frame " << frame;
        // These marks are sought on all living monsters, since summoned creatures and split parts
        // are monsters of their own.
        if (other->isMaker) record.traits |= kSummons;
        if (other->isSubBio) record.traits |= kSplits;
      }
    }
    const bool wasHurt = hero.attr->curHp < kHeroHealth;
    // A mere touch hurts too, so an attack must have been seen. Where creatures were summoned, the
    // harm may be theirs and is not counted.
    if (wasHurt && record.attacks > 0 && !(record.traits & kSummons)) record.traits |= kHurts;
    return record;
  }

  bool KillAll(Player& hero) {
    // The blow is repeated until nobody is left, because a death may bring forth new monsters.
    return RunUntil([&] {
      for (const Ref<Monster> monster : Living()) {
        if (monster->bar) Hurt(*monster, monster->attr->curHp, &hero);
      }
      return Living().empty();
    });
  }
};

TEST_P(EveryMonster, ActsAsItsRowSaysAndCanBeKilled) {
  Player& hero = AddSturdyHero({-3, kStanding});
  const BioSetting& row = *BioSettings::GetByName(GetParam().name);
  const bool flies = row.PlatformType == static_cast<int>(PlatformType::air);
  const Ref<Monster> monster = Spawn(row.Name, {3.5f, flies ? 3.5f : 1});
  // Watch takes its starting point after this, so settling in does not count as movement.
  RunSeconds(0.5);

  const Record record = Watch(*monster, hero, 30);
  EXPECT_EQ(record.traits, GetParam().traits);
  // This works both ways: a row with an attack mode needs at least three attacks, and one without
  // must stay below three.
  EXPECT_EQ(record.attacks >= 3, row.AttackMode != 0) << record.attacks;
  EXPECT_LT(record.longestAttack, 8);

  EXPECT_TRUE(KillAll(hero));
  EXPECT_TRUE(RunUntil([&] { return !monster->Owner().Active(); })) << "its death never ends";
}

INSTANTIATE_TEST_SUITE_P(Content, EveryMonster, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

TEST_F(MonsterRoom, EveryMonsterRowHasACase) {
  for (const BioSetting& row : BioSettings::GetAll()) {
    const auto kind = static_cast<BioType>(row.BioType);
    if (kind != BioType::normal && kind != BioType::boss) continue;
    // StrEq compares the characters, where plain equality of two C strings would compare pointers.
    EXPECT_THAT(kCases, testing::Contains(testing::Field(&Case::name, testing::StrEq(row.Name))));
  }
}

using MonstersInARun = RunFixture;

TEST_F(MonstersInARun, ARoomWithOneOfEachClears) {
  Enter();
  ASSERT_TRUE(RunUntil([] { return !Scene().IsCloseControl(); }));
  ASSERT_FALSE(Scene().room.isPassClear);
  const Vec2 middle = Scene().room.box->GetBounds().Center();
  for (const Case& monster : kCases) {
    ASSERT_TRUE(Scene().room.AddBio(BioSettings::GetByName(monster.name)->Id, middle));
  }
  // They get time to act on one another's ground, all having started from the same point, before
  // the room is cleared.
  RunSeconds(8);
  ClearRoom();
  RunSeconds(3);
}

}  // namespace
}  // namespace moonleaf::test
