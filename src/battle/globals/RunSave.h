// The keys under which the run in progress is kept in the store, so that a restart resumes it:
//
//   pass = RunSave::Pass.Get(startPass);
//   RunSave::SkillBag.Set("1001|1005");
//
// Lists are texts with "|" between the entries and "^" between the parts of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Store.h"

namespace moonleaf {

// T is int, float or std::string.
template <class T>
class SaveKey {
 public:
  // `reset` is what a new run starts from; a key without it outlives the run.
  SaveKey(std::string_view name, T fallback, std::optional<Store::Entry> reset);

  T Get() const { return Get(fallback_); }
  T Get(const T& fallback) const;
  void Set(const T& value) const;

 private:
  std::string_view name_;
  T fallback_;
};

class RunSave {
  using Int = SaveKey<int>;
  using Float = SaveKey<float>;
  using Text = SaveKey<std::string>;
  static constexpr std::nullopt_t kKept = std::nullopt;

 public:
  // Gives every key its reset value.
  static void Reset();

  static inline const Text LastMapName{"LastMapName", "", ""};
  static inline const Text UseedMapList{"UseedMapList", "", ""};  // group^weight
  static inline const Int Pass{"Pass", 0, 0};
  static inline const Int IsClearCurPass{"IsClearCurPass", 0, 0};
  static inline const Text SkillBag{"SkillBag", "", ""};
  static inline const Text NoodlesBag{"NoodlesBag", "", ""};  // level^ranNum
  static inline const Float CurHp{"CurHp", 0, 0.0f};          // 0 is full health
  static inline const Int ReviveNum{"ReviveNum", 1, 1};
  static inline const Int DropCoin{"DropCoin", 0, 0};
  static inline const Int CurBattleExp{"CurBattleExp", 0, 0};
  static inline const Int CurBattleLevel{"CurBattleLevel", 1, 1};
  static inline const Int CurBattleLevelOld{"CurBattleLevelOld", 1, 1};
  static inline const Int MapGroup{"MapGroup", 0, ""};  // a text reads as the default
  static inline const Text CurTryWakeList{"CurTryWakeList", "", ""};
  static inline const Text DropTemp{"DropTemp", "", ""};  // item^count
  static inline const Text UseBio{"UseBio", "", ""};
  static inline const Int IsDead{"IsDead", 0, 0};
  static inline const Int PassADPlayedNum{"PassADPlayedNum", 0, 0};
  static inline const Int SkillChangeNum{"SkillChangeNum", 0, 0};
  static inline const Text KillBio{"KillBio", "", ""};    // creature^count
  static inline const Text UltSkill{"UltSkill", "", ""};  // skill^uses left
  static inline const Int CurTheme{"CurTheme", 0, 0};
  static inline const Text UsedTheme{"UsedTheme", "", ""};
  static inline const Int UsedThemeClearNum{"UsedThemeClearNum", 0, 0};
  static inline const Float AllArenaPassScore{"AllArenaPassScore", 0, 0.0f};
  static inline const Int CurLevelCfgID{"CurLevelCfgID", 0, 0};
  static inline const Int HighScoreAniPlayed{"HighScoreAniPlayed", 0, 0};
  static inline const Int MysteryUsedNum{"MysteryUsedNum", 0, 0};

  static inline const Int PassOld{"PassOld", 0, kKept};
  static inline const Int IsFirstOneChapter{"IsFirstOneChapter", 1, kKept};
  static inline const Text ArenaFightTime{"ArenaFightTime", "0", kKept};  // Unix seconds
  static inline const Int PlayMode{"PlayMode", 1, kKept};
};

}  // namespace moonleaf
