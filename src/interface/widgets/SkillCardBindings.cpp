/*
 * Describes the skill cards, the marquee and the two part holders to the scripts. Scripts pass a
 * skill as a number, so InitById turns the id into a skill for the card, and turns the skill back
 * into the id when a click is reported.
 */
#include "battle/combat/Skill.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/widgets/Marquee.h"
#include "interface/widgets/SkillCards.h"

namespace moonleaf {
namespace {

// Scripts know a skill by its id.
void InitById(SmallSkillItem& card, int id, std::function<void(int)> onClick) {
  const SkillPtr skill = Skill::FromId(id);
  // Thrown before the card is touched, so an unknown id leaves it as it was.
  if (!skill) throw ValueError("there is no skill " + std::to_string(id));
  // The null callback also drops that of an earlier Init; without `onClick` the card then ignores
  // clicks.
  card.Init(skill, nullptr);
  // Captures copies of `onClick` and `id`, since the callback outlives this call.
  if (onClick) card.clickCallback = [=](const SkillPtr&) { onClick(id); };
}

const auto kSmallSkillItem = Describe<SmallSkillItem, Component>("SmallSkillItem")
                                 .Field("title", &SmallSkillItem::title)
                                 .Field("ico", &SmallSkillItem::ico)
                                 .Field("debug", &SmallSkillItem::debug)
                                 .Method("Init", InitById)
                                 .Method("OnClick", &SmallSkillItem::OnClick);

// BigSkillItem::Init has no entry. InitById runs only the small card's Init, which sets name, icon
// and callback, not description, board or stars.
const auto kBigSkillItem = Describe<BigSkillItem, SmallSkillItem>("BigSkillItem")
                               .Field("dsc", &BigSkillItem::dsc)
                               .Field("marquee", &BigSkillItem::marquee)
                               .Field("ani", &BigSkillItem::ani)
                               .Field("btn", &BigSkillItem::btn)
                               .Field("bg", &BigSkillItem::bg)
                               .Field("unknow", &BigSkillItem::unknow)
                               .Field("starContent", &BigSkillItem::starContent)
                               .Field("lineNum", &BigSkillItem::lineNum)
                               .Method("PlayAni", &BigSkillItem::PlayAni);

const auto kMarquee = Describe<Marquee, Component>("Marquee")
                          .Field("height", &Marquee::height)
                          .Field("maxSpeedRate", &Marquee::maxSpeedRate);

const auto kSkillIcon = Describe<SkillIcon, Component>("SkillIcon")
                            .Field("ico", &SkillIcon::ico)
                            .Field("bg", &SkillIcon::bg);

const auto kSkillItem = Describe<SkillItem, Component>("SkillItem")
                            .Field("ico", &SkillItem::ico)
                            .Field("title", &SkillItem::title)
                            .Field("dsc", &SkillItem::dsc)
                            .Field("ani", &SkillItem::ani);

}  // namespace
}  // namespace moonleaf
