// Which skills may be learned, and how an offer draws among them.
#include "battle/combat/Skill.h"
#include "battle/combat/WeightedDraw.h"
#include "battle/globals/Globals.h"
#include "battle/scene/RunState.h"
#include "battle/scene/SkillBag.h"
#include "engine/core/Parse.h"
#include "framework/log/Log.h"
#include "framework/settings/TableText.h"

namespace moonleaf {
namespace {

// The text is formatted first and then handed to the wrapper as an argument. Black marks a rule
// that is met, red one that is not.
std::string VerdictLine(bool isMet, std::string_view format, const auto&... args) {
  return Format("<color={0}>{1}</color>\n", isMet ? "#000000" : "#ff0000", Format(format, args...));
}

// Makes new Skill objects from the table at each call and asks no rule of learning, so a skill
// already learned is in the pool too.
std::vector<SkillPtr> Ultimates() {
  std::vector<SkillPtr> pool;
  for (const NinjutsuSetting& row : NinjutsuSettings::GetAll()) {
    if (row.Type == Skill::kUltimate) pool.push_back(std::make_shared<Skill>(row));
  }
  return pool;
}

}  // namespace

// How one skill stands against each rule of learning.
struct SkillBag::Standing {
  // The chapter is left out because its rule differs by caller: CheckCanStudy waives it in Arena,
  // while GetCheckSkillInfo counts it in each mode.
  bool IsMetButForChapter() const { return hasStudiesLeft && hasFront && coveredBy.empty(); }

  int timesLearned = 0;
  bool hasStudiesLeft = false;
  bool hasFront = false;
  bool hasChapter = false;
  std::vector<int> coveredBy;  // the learned skills that forbid it
};

SkillBag::Standing SkillBag::StandingOf(const Skill& skill) const {
  const NinjutsuSetting& row = skill.config;
  Standing standing;
  for (const SkillPtr& learned : curSkillBag) {
    // Adds 1 for each copy in the bag: with 1001 held twice and NumberOfStudies 3, 2 < 3 leaves a
    // study; with NumberOfStudies 2 none is left.
    standing.timesLearned += learned->Id() == row.Id;
    if (!learned->config.CoverId) continue;
    for (const int covered : *learned->config.CoverId) {
      // Cover works one way: the learned skill names those it forbids. A skill learned twice is
      // entered twice, so the size is no count of distinct skills.
      if (covered == row.Id) standing.coveredBy.push_back(learned->Id());
    }
  }
  standing.hasStudiesLeft = standing.timesLearned < row.NumberOfStudies;
  // No FrontId means that the rule is met. Text that is not a number falls back to id 0, which is
  // then looked up like any other.
  standing.hasFront =
      TableText::IsNone(row.FrontId) || FindCurSkill(ParseInt(row.FrontId).value_or(0));
  standing.hasChapter = scene_.run.chapter >= row.Chapter;
  return standing;
}

// isDebug changes only what is logged, never the answer. Past the check of tempbag, each broken
// rule is logged rather than just the first.
bool SkillBag::CheckCanStudy(const Skill& skill, std::span<const SkillPtr> tempbag,
                             bool isDebug) const {
  const NinjutsuSetting& row = skill.config;
  const auto explain = [&](bool isBroken, std::string_view reason, const auto&... args) {
    if (isBroken && isDebug) Log::Info(reason, args...);
  };
  // Skills already drawn for the same offer are refused before the bag is looked at, which keeps
  // the ordinary offers of GetRandSkill free of repeats.
  const bool isDrawn = std::ranges::count(tempbag, row.Id, &Skill::Id) > 0;
  explain(isDrawn, "不允许同时展现的时候出现重复技能 {0}  {1}", row.Id, row.Id);
  if (isDrawn) return false;

  const Standing standing = StandingOf(skill);
  explain(!standing.hasStudiesLeft, "尝试学习的技能{0}已达到最大学习次数", row.Id);
  explain(!standing.hasFront, "尝试学习的技能{0}未满足前置技能条件 前置技能id为{1}", row.Id,
          row.FrontId);
  explain(!standing.hasChapter, "尝试学习的技能{0} 未满足章节学习条件 当前章节为{1} 需要章节为{2}",
          row.Id, scene_.run.chapter, row.Chapter);
  for (const int learned : standing.coveredBy) {
    explain(true,
            "由于已经学习的技能{0}  CoverId 数组字段中{1}影响 与 尝试学习的{2} id冲突，故不可学习",
            learned, row.Id, row.Id);
  }
  // Arena waives the chapter alone; the chapter reason may have been logged above for a skill that
  // is allowed here.
  return standing.IsMetButForChapter() &&
         (standing.hasChapter || Globals::playMode() == Globals::GamePlayMode::Arena);
}

std::vector<SkillPtr> SkillBag::GetCanStudyList(std::span<const SkillPtr> tempbag) const {
  std::vector<SkillPtr> list;
  std::ranges::copy_if(allSkill_, std::back_inserter(list), [&](const SkillPtr& skill) {
    return skill->config.Type == Skill::kOrdinary && CheckCanStudy(*skill, tempbag, false);
  });
  return list;
}

// Looser than GetCanStudyList: studies used up, prerequisites and covers do not matter, and an
// ultimate passes whatever the chapter.
std::vector<SkillPtr> SkillBag::Showable() const {
  const bool isArena = Globals::playMode() == Globals::GamePlayMode::Arena;
  std::vector<SkillPtr> list;
  std::ranges::copy_if(allSkill_, std::back_inserter(list), [&](const SkillPtr& skill) {
    const NinjutsuSetting& row = skill->config;
    const bool isOrdinary = row.Type == Skill::kOrdinary;
    return row.Type == Skill::kUltimate ||
           (isOrdinary && (isArena || scene_.run.chapter >= row.Chapter));
  });
  return list;
}

// Judges one id by the learned skills and the chapter, with no regard to an offer being drawn. An
// unknown id gives an empty text.
std::string SkillBag::GetCheckSkillInfo(int id) const {
  const SkillPtr skill = Skill::FromId(id);
  if (!skill) return {};
  const NinjutsuSetting& row = skill->config;
  const Standing standing = StandingOf(*skill);
  const bool canStudy = standing.IsMetButForChapter() && standing.hasChapter;

  std::string info = Format("{0}\n", id);
  info += VerdictLine(standing.hasStudiesLeft, "学习上限:{0} / {1}", standing.timesLearned,
                      row.NumberOfStudies);
  info += TableText::IsNone(row.FrontId)
              ? "无前置限制\n"
              : VerdictLine(standing.hasFront, standing.hasFront ? "找到前置:{0}" : "前置限制:{0}",
                            row.FrontId);
  info += VerdictLine(standing.hasChapter, "限制:{0} 章节:{1}", row.Chapter, scene_.run.chapter);
  for (const int learned : standing.coveredBy) info += VerdictLine(false, "覆盖限制:{0}", learned);
  if (standing.coveredBy.empty()) info += VerdictLine(true, "未找到覆盖");
  return info + VerdictLine(canStudy, "综合:{0}", canStudy ? "可继续" : "不可继续");
}

int SkillBag::GetWeight(const Skill& skill, RandSkillType skillType) const {
  const NinjutsuSetting& row = skill.config;
  const bool isChapterOne = scene_.run.chapter == 1;
  switch (skillType) {
    case RandSkillType::WakeUI:
      return isChapterOne ? row.StartWeightOne : row.StartWeight;
    case RandSkillType::LevelWakeUI:
      return isChapterOne ? row.UpGradeWeightOne : row.UpGradeWeight;
    case RandSkillType::HealthUI:
      return row.AngleWeight;
    case RandSkillType::AltarUI:
      return row.AltarWeight;
    case RandSkillType::SealUI:
      return row.ScrollWeight;
  }
  return 0;
}

// Must be taken over the same list and offer type as the draw that follows, since the roll is made
// against it: weights 10, 30 and 60 give 100.
int SkillBag::GetTotalWeight(std::span<const SkillPtr> list, RandSkillType skillType) const {
  int total = 0;
  for (const SkillPtr& skill : list) total += GetWeight(*skill, skillType);
  return total;
}

SkillPtr SkillBag::GetRandWeightSkill(std::span<const SkillPtr> list, RandSkillType skillType,
                                      int totalWeight) const {
  const auto weightOf = [&](const SkillPtr& skill) { return GetWeight(*skill, skillType); };
  const SkillPtr* drawn = PickByRoll(list, RollWeight(totalWeight), weightOf);
  return drawn ? *drawn : nullptr;
}

std::vector<SkillPtr> SkillBag::GetRandSkill(int count, RandSkillType skillType) const {
  const bool isSeal = skillType == RandSkillType::SealUI;
  const std::vector<SkillPtr> seals = isSeal ? Ultimates() : std::vector<SkillPtr>();
  std::vector<SkillPtr> tempbag;
  for (int i = 0; i < count; ++i) {
    // Built anew on each pass, because tempbag has grown and its skills must drop out. Seal offers
    // reuse one pool, so the same ultimate can come twice.
    const std::vector<SkillPtr> pool = isSeal ? seals : GetCanStudyList(tempbag);
    const SkillPtr drawn = GetRandWeightSkill(pool, skillType, GetTotalWeight(pool, skillType));
    // A draw that picks nothing is skipped, not repeated, so the offer may hold fewer skills than
    // count, or none.
    if (drawn) tempbag.push_back(drawn);
  }
  const bool isShort = count <= 2 && !isSeal && skillType != RandSkillType::HealthUI;
  if (std::ssize(tempbag) < count || isShort) {
    Log::Warning("count :{0} tempBag.Count: {1}", count, tempbag.size());
  }
  return tempbag;
}

}  // namespace moonleaf
