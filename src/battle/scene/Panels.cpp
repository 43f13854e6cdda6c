/*
 * Gives the battle's panels shared ways to find parts, count down, reveal a result and sell
 * something for an advertisement. SetTextOf and RevealResultCard reach their parts through PartOf,
 * so a wrong path fails at once with the panel's name. AdReward passes its callbacks through
 * WhileAlive, which ties them to their owner.
 */
#include "battle/scene/Panels.h"

#include "battle/globals/Globals.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/UiTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/ui/I18N.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

SceneObject& PartOf(const SceneObject& panel, std::string_view path) {
  SceneObject* part = panel.Find(path);
  Debuger::Assert(part, "{0} has no part {1}", panel.Name(), path);
  return *part;
}

void SetTextOf(const SceneObject& panel, std::string_view path, std::string_view text) {
  PartOf(panel, path).Require<Text>().SetText(text);
}

void ShowCountdownDigit(const SceneObject& digits, float secondsLeft, std::string_view sound) {
  // The child's index is the digit: 2.3 seconds show child 3, and 0 or less still shows child 1.
  // The starting number must have a child too.
  const int shown = std::max(1, CeilToInt(secondsLeft));
  // Asked before the loop changes the children, so the sound plays once per digit and not on each
  // call.
  if (!digits.Child(shown).Active()) Globals::RandomPlay(sound);
  for (int i = 0; i < digits.ChildCount(); ++i) digits.Child(i).SetActive(i == shown);
}

void RevealResultCard(SceneObject& panel, Ref<SkeletonGraphic> fan, bool withParticles,
                      Action fanOpen) {
  constexpr float kStampSeconds = 0.3f;
  SceneObject& card = PartOf(panel, "UI1/scaleAni");
  SceneObject& particles = PartOf(panel, "particleLayer");
  Globals::RandomPlay("clearance");
  // The large, transparent start must be set before the panel is activated, or the finished card
  // would flash up.
  card.SetLocalScale({5, 5});
  card.Require<CanvasGroup>().alpha = 0;
  particles.SetActive(false);
  SpineUtil::ResetAni(fan);
  // The card and the particles are captured by reference, so the panel must outlive the fan's
  // animation.
  SpineUtil::PlayAni(fan, "animation", [=, &card, &particles] {
    Tween::Scale(card, {1, 1}, kStampSeconds).SetUnscaled();
    UiTween::Fade(card.Require<CanvasGroup>(), 1, kStampSeconds).SetUnscaled();
    particles.SetActive(withParticles);
    Invoke(fanOpen);
  });
  panel.SetActive(true);
}

void AdReward::Request(Object& owner) const {
  const Action dismissed = WhileAlive(owner, [failed = failed] { Invoke(failed); });
  const auto apologise = [=](const std::string&) {
    Globals::ShowMessage(I18N::Get("Hint"), I18N::Get("AD"), I18N::Get("Confirm"), dismissed);
  };
  // Copies the whole reward, because callers may use a temporary that is gone before the
  // advertisement ends.
  const auto finish = [reward = *this](bool isWatched) {
    if (isWatched) Globals::sendEvent(reward.event);
    Invoke(isWatched ? reward.watched : reward.skipped);
  };
  AdMob::Show(placement, WhileAlive(owner, apologise), WhileAlive(owner, finish));
}

}  // namespace moonleaf
