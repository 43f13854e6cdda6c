/*
 * Shows the run's coins, chapter and pass, and plays the boss introduction and the hint towards
 * the portal. The texts and portraits are read from the run and the room at the moment of the
 * call, so a later change needs another call. The chapter bar and the hint keep their tweens as
 * members, so that a new showing can end the one before it.
 */
#include "battle/scene/Hud.h"

#include <set>

#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "battle/hud/CountingNumber.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "engine/animation/UiTween.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/settings/Settings.h"
#include "framework/ui/I18N.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {

void Hud::ShowCoins() const { cnCoinText->ChangeTo(scene_.run.dropCoin, 0); }

void Hud::RollCoins() const { cnCoinText->ChangeTo(scene_.run.dropCoin, 1, 0.5f); }

void Hud::ShowBars(bool isShown) const {
  for (const Ref<SceneObject> part : {PauseBtn, leftBar, RightBar}) SetActiveX(part, isShown);
  SetActive(ChapterAndPassBar, isShown);
}

void Hud::ShowChapterBar() {
  const RunState& run = scene_.run;
  const bool inArena = run.chapter == RunState::kArena;
  chapterText->SetText(I18N::Get(inArena ? "Arena1" : "battle_1", run.chapter));
  passText->SetText(inArena ? I18N::Get("battle_8", run.pass)
                            : I18N::Get("battle_2", run.pass, run.passAll));

  SceneObject& title = *ChapterAndPassBar->Owner().Find("Chapter");
  // An earlier showing leaves the bar transparent and the title shrunk to nothing, or partly so.
  // Its tween must end before the values are reset, or it would go on changing them.
  chapterSequence_.Kill();
  title.SetLocalScale({1, 1});
  ChapterAndPassBar->alpha = 1;
  chapterSequence_ = Tween::Sequence(scene_)
                         .AppendInterval(2)
                         .Append(UiTween::Fade(*ChapterAndPassBar, 0, 0.5f))
                         .Join(Tween::Scale(title, {0, 0}, 0.5f))
                         .SetUnscaled();
}

// The card is made large and transparent before BossUI is switched on, so it does not flash up at
// full size. It shrinks into place, shakes and rests, and `playOver` runs after the panel is
// hidden.
void Hud::ShowBossUI(Action playOver) const {
  ShowBossPortraits();
  SceneObject& card = *BossUI->Find("scaleAni");
  auto& group = card.Require<CanvasGroup>();
  card.SetLocalScale({5, 5});
  group.alpha = 0;
  BossUI->SetActive(true);
  Tween::Sequence(scene_)
      .Append(Tween::Scale(card, {1, 1}, 0.5f))
      .Join(UiTween::Fade(group, 1, 0.5f))
      .Append(Tween::Shake(card, 1, {4, 4}, 20, 90))
      .AppendInterval(0.5f)
      .OnComplete([this, playOver = std::move(playOver)] {
        BossUI->SetActive(false);
        Invoke(playOver);
      });
}

void Hud::ShowBossPortraits() const {
  SceneObject& frame = *BossUI->Find("boss");
  Globals::RemoveAllChildren(frame);
  std::set<int> shown;
  for (const Ref<Monster> monster : scene_.room.curMonsterList) {
    // Bosses of the same row share one portrait: two with Id 7 and one with Id 9 give two
    // pictures.
    if (monster->bt != BioType::boss || !shown.insert(monster->config->Id).second) continue;
    const std::string& name = monster->config->Name;
    const auto portrait = Globals::LoadSync<Template>("GameOther/UIMonster/" + name + ".prefab");
    // A boss without a portrait prefab is left out, and the introduction plays on.
    if (portrait) portrait->Instantiate(&frame).SetName(name);
  }
}

// After 3 seconds the hint starts to pulse, 1.7 seconds a round: 0.5 in, 0.2 held, 1 out. It loops
// until StopGo or another PlayGo kills it.
void Hud::PlayGo() {
  gogogoSequence_.Kill();
  gogogo->alpha = 0;
  SetActive(gogogo, true);
  gogogoSequence_ = Tween::Sequence(scene_)
                        .Append(UiTween::Fade(*gogogo, 1, 0.5f))
                        .AppendInterval(0.2f)
                        .Append(UiTween::Fade(*gogogo, 0, 1))
                        .SetLoops(Tween::kForever)
                        .SetDelay(3);
}

void Hud::StopGo() const {
  gogogoSequence_.Kill();
  SetActive(gogogo, false);
}

}  // namespace moonleaf
