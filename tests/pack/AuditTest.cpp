/*
 * Checks that the audit finds broken references in the game's content and names the place and the
 * reason. The test copies the real content to a temporary folder, proves that it passes, then
 * breaks it one case at a time and expects exactly one finding. Each case is undone before the
 * next, so the folder always starts a round as a true copy of the content.
 */
#include "Audit.h"

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "support/TempFolder.h"

namespace moonleaf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Path kContent = MOONLEAF_SOURCE_DIR "/content";

// Reads from the source tree and not from the working copy, so earlier changes cannot leak into a
// case. A missing file makes value() throw.
std::string Original(const std::string& path) { return ReadFile(kContent / path).value(); }

// A file's new text; none deletes it.
using Change = std::pair<std::string, std::optional<std::string>>;

// One way to break the content. All its changes are in place before the audit runs, so a fault may
// need several files, as with the hero's skeleton.
struct Case {
  std::vector<Change> changes;
  // Text that the finding must contain to name the place. This is often the file that refers to
  // something and not the one that was changed: a row taken out of Equipment.csv is reported for
  // Props.csv.
  std::string source;
  std::string reason;
};

TEST(Audit, RefusesContentThatLacksWhatTheGameAsksFor) {
  const test::TempFolder folder;
  std::filesystem::copy(kContent, folder.Path(), std::filesystem::copy_options::recursive);
  // Without a clean start, a finding that was there before would spoil the count of one in each
  // case.
  ASSERT_THAT(pack::Audit(pack::Sources(folder.Path())), IsEmpty());

  // The tabs and newlines around a value tie the replacement to a column or to the start of a row,
  // so that 18 as a row's id is changed and not an 18 elsewhere. In the case with _hero, the full
  // skeleton moves to a new file and the old name extends it with one animation set to null, which
  // must count as lacking.
  const Case cases[] = {
      {{{"gameother/shadow.prefab.json", std::nullopt}}, "gameother/shadow", "loads it"},
      {{{"GameOther/UIMonster/snow_maiden.prefab.json", std::nullopt}},
       "UIMonster/snow_maiden",
       "loads it"},
      {{{"Sounds/clearance.sox", std::nullopt}}, "MusicEffect.csv", "names clearance"},
      {{{"Battle/_guide.prefab.json",
         Replace(Original("Battle/_guide.prefab.json"), "\"bigHand\"", "\"bigFinger\"")}},
       "GameScene.scene.json",
       "no NoviceUI/bigHand"},
      {{{"Setting/MusicEffect.csv",
         Replace(Original("Setting/MusicEffect.csv"), "\nportalAppear\t", "\nportalShown\t")}},
       "MusicEffect.csv",
       "plays portalAppear"},
      {{{"Setting/GameLevels.csv",
         Replace(Original("Setting/GameLevels.csv"), "\t101-101#10\t", "\t199-199#10\t")}},
       "GameLevels.csv",
       "MapGroup of row 1001 names 199"},
      {{{"Setting/ComConfig.csv", Replace(Original("Setting/ComConfig.csv"), "\n18\t", "\n81\t")}},
       "ComConfig.csv",
       "reads row 18"},
      {{{"Setting/Equipment.csv",
         Replace(Original("Setting/Equipment.csv"),
                 "\n100304\t4\t1\t3\t201^48|101^200\t803^1|713^1\t0\t0\t0\t0", "")}},
       "Props.csv",
       "row 100304 is equipment"},
      {{{"Setting/Bio.csv",
         Replace(Original("Setting/Bio.csv"), "\t0#3|1#3|2#2\t", "\t0#3|1#3|3#2\t")}},
       "Bio.csv",
       "Skill of row 29 names ranged weapon 3"},
      {{{"Monster/pig_big.prefab.json",
         Replace(Original("Monster/pig_big.prefab.json"), "\"time\": 1.4",
                 "\"aniName\": [\"charge_start\", \"charge_end\"], \"time\": 1.4")}},
       "Monster/pig_big",
       "aniName of a charge"},
      {{{"Skeleton/fox_cub.skeleton.json",
         Replace(Original("Skeleton/fox_cub.skeleton.json"), "\"attack2_3\"", "\"attack2_4\"")}},
       "Monster/fox_priest",
       "must play attack2_3"},
      {{{"Monster/fox_priest.prefab.json",
         Replace(Original("Monster/fox_priest.prefab.json"), "\"Monster/fox_cub\", ",
                 "\"Monster/fox_kit\", ")}},
       "Monster/fox_priest",
       "summons Monster/fox_kit, which is missing"},
      {{{"Skeleton/_hero.skeleton.json", Original("Skeleton/hero.skeleton.json")},
        {"Skeleton/hero.skeleton.json",
         R"({"extends": "_hero", "animations": {"jump_appearance3": null}})"}},
       "Monster/Player",
       "jump_appearance3"},
      {{{"Setting/I18N/ko.txt",
         Replace(Original("Setting/I18N/ko.txt"), "\nbattle_1=", "\n# battle_1=")}},
       "ko.txt",
       "lacks the texts battle_1"},
  };
  for (const auto& [changes, source, reason] : cases) {
    for (const auto& [path, text] : changes) {
      if (text) {
        WriteFile(folder / path, *text);
      } else {
        std::filesystem::remove(folder / path);
      }
    }
    // ElementsAre with one matcher also fails when a single fault is reported twice or drags other
    // findings along.
    EXPECT_THAT(pack::Audit(pack::Sources(folder.Path())),
                ElementsAre(AllOf(HasSubstr(source), HasSubstr(reason))))
        << source;
    for (const auto& [path, text] : changes) {
      std::filesystem::remove(folder / path);
      // A file that a case added has no counterpart in the content, so it stays deleted. The
      // others get their first text back.
      if (std::filesystem::exists(kContent / path)) WriteFile(folder / path, Original(path));
    }
  }
}

}  // namespace
}  // namespace moonleaf
