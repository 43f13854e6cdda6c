// The animations that templates play and that each kind of creature waits for.
#include <span>

#include "Needs.h"
#include "audit/Auditor.h"
#include "audit/TemplateTree.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Json.h"

namespace moonleaf::pack::audit {
namespace {

using namespace needs;

// Joins every weapon to every move, with the weapon last: a move "run" and a weapon "Bow" would
// give "runBow". A move that starts with "attack" and ends in 2 keeps its number at the end
// instead, so "attack2" gives "attackBow2". No move may be empty, since back() reads its last
// character.
std::vector<std::string> HeroAnimations() {
  std::vector<std::string> names;
  for (std::string_view weapon : kHeroWeapons) {
    for (std::string_view move : kHeroMoves) {
      const bool isNumbered = move.back() == '2' && move.starts_with("attack");
      names.push_back(isNumbered ? fmt::format("attack{}2", weapon)
                                 : fmt::format("{}{}", move, weapon));
    }
  }
  // These names are taken as they stand, with no weapon joined to them.
  names.insert(names.end(), std::begin(kHeroOnly), std::end(kHeroOnly));
  return names;
}

// Picks the list by the text of the BioType cell; only the last case reads the template. With
// atkType "0" and two melee weapons on its Monster, a creature waits for idle, move, death, attack
// and attack2, besides the stages its MeleeWeapon components name.
std::vector<std::string> AnimationsWaitedFor(const std::string& name, const std::string& bioType,
                                             const std::string& atkType, const Value& creature) {
  if (bioType == "0") return HeroAnimations();
  if (bioType == "3") {
    if (name == "luckycat") return {"idle", "jump"};
    return {"idle"};
  }
  std::vector<std::string> names = {"idle", "move", "death"};
  ForEachObject(creature, [&](const Value& object) {
    ForEachComponent(object, "MeleeWeapon", [&](const Value& weapon) {
      for (const Value& stage : weapon["aniName"].AsList()) names.push_back(stage.AsString());
    });
    // Ranged weapon i plays attack, attack2, ...; one that attacks both ways plays `attack`.
    ForEachComponent(object, "Monster", [&](const Value& monster) {
      const size_t ranged = monster["rangedWeapon"].AsList().size();
      const size_t melee = monster["meleeWeapon"].AsList().size();
      // For an atkType other than "0" and "1" the comparison itself is the count: 1 if the
      // creature has a weapon of either sort, else 0. So only the plain "attack" is asked for,
      // however many weapons there are.
      const size_t attacks = atkType == "0" ? melee : atkType == "1" ? ranged : ranged + melee > 0;
      for (size_t i = 0; i < attacks; ++i) {
        names.push_back(i == 0 ? "attack" : fmt::format("attack{}", i + 1));
      }
    });
  });
  return names;
}

// The skeleton that a template's first SkeletonRenderer shows, or "".
std::string SkeletonShownBy(const Value& flat) {
  std::string skeleton;
  ForEachObject(flat, [&](const Value& object) {
    ForEachComponent(object, "SkeletonRenderer", [&](const Value& shown) {
      // The walk can't be stopped early, so the test for empty is what keeps the first name found
      // from being replaced by later ones.
      if (skeleton.empty()) skeleton = shown["skeleton"].ToString();
    });
  });
  return skeleton;
}

}  // namespace

// An absent skeleton gives nullopt, while one without animations gives an empty set. Callers rely
// on the difference: for the first there is nothing to compare, for the second every animation
// asked for is lacking.
std::optional<Names> Auditor::AnimationsOf(const std::string& skeleton) const {
  const std::string path = "Skeleton/" + skeleton + ".skeleton.json";
  if (!Has(path)) return std::nullopt;
  const Value flat =
      SkeletonData::Flatten(ParseJson(sources_.Read(path)), [&](const std::string& base) {
        // A base is named without folder or suffix, and its animations count as the skeleton's own
        // once flattened.
        return ParseJson(sources_.Read("Skeleton/" + base + ".skeleton.json"));
      });
  Names names;
  for (const ValueEntry& animation : flat["animations"].AsMap()) {
    names.insert(animation.key.AsString());
  }
  return names;
}

void Auditor::CheckAnimations() {
  // Remembers the absent skeletons too, as nullopt, so that each name is looked up and flattened
  // once for all templates and creatures.
  std::map<std::string, std::optional<Names>> skeletons;
  // The return type must stay spelled out: without it the lambda would return a copy, and the
  // reference that AnimationsOfSkeleton promises would dangle. The references given out stay valid
  // because a std::map doesn't move its entries when it grows.
  const auto animations = [&](const std::string& skeleton) -> const std::optional<Names>& {
    if (!skeletons.contains(skeleton)) skeletons[skeleton] = AnimationsOf(skeleton);
    return skeletons[skeleton];
  };
  for (const std::string& path : sources_.Under("")) {
    if (Sources::IsHelper(path) ||
        !(path.ends_with(".prefab.json") || path.ends_with(".scene.json"))) {
      continue;
    }
    // The flat form also shows components that come from a base, which the file itself may not
    // mention.
    ForEachObject(FlatTemplateAt(path), [&](const Value& object) {
      for (std::string_view type : {"SkeletonRenderer", "SkeletonGraphic"}) {
        ForEachComponent(object, type, [&](const Value& shown) {
          const Value name = shown["animation"];
          if (!name.IsString() || name.AsString().empty()) return;
          const auto& names = animations(shown["skeleton"].ToString());
          // A skeleton that doesn't exist draws no message here; CheckCreatures reports that for
          // creatures.
          if (names && !names->contains(name.AsString())) {
            Blame(path, "plays {}, which skeleton {} lacks", name.AsString(),
                  shown["skeleton"].ToString());
          }
        });
      }
    });
  }
  // Hands on the same lookup, so the skeletons read above aren't read again.
  CheckCreatures(animations);
}

void Auditor::CheckCreatures(const AnimationsOfSkeleton& animations) {
  const Table* bios = TableOf("Bio");
  if (!bios) return;
  const int type = bios->Column("BioType"), atkType = bios->Column("AtkType"),
            platform = bios->Column("PlatformType");
  for (const auto& row : bios->rows) {
    const std::string& name = row.at(1);
    const std::string path = "Monster/" + name + ".prefab.json";
    // Column gives -1 for a missing column, which at() would turn into a huge index and throw.
    // Rows without a template under Monster/ are passed over.
    if (!Has(path) || std::min({type, atkType, platform}) < 0) continue;
    const Value flat = FlatTemplateAt(path);
    // Comes before the skeleton is looked up, because a creature without one leaves the loop below
    // and its summons would go unchecked.
    CheckSummons(path, row.at(platform) == kFlyerPlatform, flat, animations);
    // A template that shows no skeleton gives "", for which the lookup seeks
    // Skeleton/.skeleton.json; finding none leads to the same message as a wrong name.
    const std::string skeleton = SkeletonShownBy(flat);
    const auto& names = animations(skeleton);
    if (!names) {
      Blame(path, "shows no skeleton of Skeleton/");
      continue;
    }
    for (const std::string& wanted :
         AnimationsWaitedFor(name, row.at(type), row.at(atkType), flat)) {
      if (!names->contains(wanted))
        Blame(path, "must play {}, which skeleton {} lacks", wanted, skeleton);
    }
  }
}

// A weapon may summon the same creature several times over.
void Auditor::CheckSummons(const std::string& path, bool flies, const Value& creature,
                           const AnimationsOfSkeleton& animations) {
  Names summoned;
  ForEachObject(creature, [&](const Value& object) {
    ForEachComponent(object, "RangedWeapon", [&](const Value& weapon) {
      if (!weapon["isBioMaker"].AsBool()) return;
      // An entry is a path from the root of the sources without its suffix, unlike the names in
      // Bio, which get "Monster/" put before them.
      for (const Value& minion : weapon["makerBioList"].AsList())
        summoned.insert(minion.ToString());
    });
  });
  using Moves = std::span<const std::string_view>;
  // Converting both arms to a span gives them one type, even if the two arrays differ in length.
  const Moves moves = flies ? Moves(kDroppedMoves) : Moves(kThrownMoves);
  for (const std::string& minion : summoned) {
    if (!Has(minion + ".prefab.json")) {
      Blame(path, "summons {}, which is missing", minion);
      continue;
    }
    const std::string skeleton = SkeletonShownBy(FlatTemplateAt(minion + ".prefab.json"));
    const auto& names = animations(skeleton);
    for (std::string_view move : moves) {
      // A minion whose skeleton is absent passes without a message, as there are no animations to
      // compare with.
      if (names && !names->contains(move))
        Blame(path, "summons {}, which must play {}, but skeleton {} lacks it", minion, move,
              skeleton);
    }
  }
}

}  // namespace moonleaf::pack::audit
