// The blocks of the scene's template that name the panels' parts, and the methods of their buttons.
#include "battle/hud/CountingNumber.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/BattleLevel.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Offers.h"
#include "battle/scene/PauseMenu.h"
#include "battle/scene/Results.h"
#include "battle/scene/Revive.h"
#include "battle/scene/Seal.h"
#include "battle/scene/Tutorial.h"
#include "battle/scene/Ultimate.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/widgets/TipInfo.h"
#include "interface/widgets/ToastManager.h"

namespace moonleaf {
namespace {

// Finds the collaborator by the class of the method pointer. For &Seal::BuySeal, Part is deduced
// as Seal, and the call lands on scene.seal. Only methods that take nothing, return nothing and
// are not const match this signature.
template <class Part>
void CallOn(GameScene& scene, void (Part::*method)()) {
  // The tuple holds references, so the call reaches the scene's own objects and not copies.
  // std::get by type needs each class exactly once in the list: a class that is absent, or listed
  // twice, does not compile. A collaborator whose methods are to serve buttons must therefore be
  // added here first.
  const auto parts = std::tie(scene.offers, scene.pause, scene.results, scene.revive, scene.screen,
                              scene.seal, scene.tutorial, scene.ultimate);
  (std::get<Part&>(parts).*method)();
}

// Makes a collaborator's method one of the controller.
template <auto kMethod>
void Forward(GameScene& scene) {
  // The method is a template argument, not a captured value, so each Forward<...> is a plain
  // function that takes just the scene. That gives all the buttons one signature, whichever class
  // does the work.
  CallOn(scene, kMethod);
}

// The buttons' methods are described on GameScene, although the collaborators carry them out. A
// press of "OnHealthCure" runs Forward<&Offers::OnHealthCure>, then CallOn, then
// scene.offers.OnHealthCure(). All collaborators share this one set of names, so a new method
// needs a name that none of the others uses. The compiler checks the pointer but not the text, so
// renaming a C++ method leaves the bound name as it was. Offers lists ChangeAllByAD and
// AllWantByAD here, while the private methods that grant stay out of reach.
const auto kButtons =
    Describe<GameScene, Component>("GameScene")
        .Method("ChangeAllByAD", Forward<&Offers::ChangeAllByAD>)
        .Method("AllWantByAD", Forward<&Offers::AllWantByAD>)
        .Method("LookAll", Forward<&Offers::LookAll>)
        .Method("OnHealthCure", Forward<&Offers::OnHealthCure>)
        .Method("Pause", Forward<&PauseMenu::Pause>)
        .Method("PauseClose", Forward<&PauseMenu::PauseClose>)
        .Method("ShowExitUI", Forward<&PauseMenu::ShowExitUI>)
        .Method("CloseExitUI", Forward<&PauseMenu::CloseExitUI>)
        .Method("MusicSwitch", Forward<&PauseMenu::MusicSwitch>)
        .Method("SoundSwitch", Forward<&PauseMenu::SoundSwitch>)
        .Method("OnResultBackClick", Forward<&Results::OnResultBackClick>)
        .Method("OnBackHomeClick", Forward<&Results::OnBackHomeClick>)
        .Method("SendResultWin", Forward<&Results::SendResultWin>)
        .Method("RevivePlayerByAD", Forward<&Revive::RevivePlayerByAD>)
        .Method("RevivePlayerByBuy", Forward<&Revive::RevivePlayerByBuy>)
        .Method("RevivePlayerByReviveCoin", Forward<&Revive::RevivePlayerByReviveCoin>)
        .Method("CloseReviveUI", Forward<&Revive::CloseReviveUI>)
        .Method("HideTipInfo", Forward<&BattleScreen::HideTipInfo>)
        .Method("PlayADSealUI", Forward<&Seal::PlayADSealUI>)
        .Method("BuySeal", Forward<&Seal::BuySeal>)
        .Method("CloseAndLearnSealUI", Forward<&Seal::CloseAndLearnSealUI>)
        .Method("CloseSealUI", Forward<&Seal::CloseSealUI>)
        .Method("NoviceFirstClose", Forward<&Tutorial::NoviceFirstClose>)
        .Method("ShowNoviceResultUI", Forward<&Tutorial::ShowNoviceResultUI>)
        .Method("UseUltSkill", Forward<&Ultimate::UseUltSkill>);

// ArenaScore has parts to bind but no buttons, which is why CallOn does not list it. Each field
// pairs a name with a member pointer, and the member's type comes from the pointer.
const auto kArenaScore = Describe<ArenaScore>("ArenaScore")
                             .Field("arenaBar", &ArenaScore::arenaBar)
                             .Field("arenaScoreAni", &ArenaScore::arenaScoreAni)
                             .Field("arenaScoreAddAni", &ArenaScore::arenaScoreAddAni)
                             .Field("highScore", &ArenaScore::highScore);

// Only parts are bound here. The level counters that Offers compares, curBattleLevel and
// curBattleLevelOld, are the state of play and are left out.
const auto kBattleLevel = Describe<BattleLevel>("BattleLevel")
                              .Field("levelBar", &BattleLevel::levelBar)
                              .Field("level", &BattleLevel::level)
                              .Field("exp", &BattleLevel::exp)
                              .Field("expData", &BattleLevel::expData)
                              .Field("levelSgAni", &BattleLevel::levelSgAni);

// The names mix capital and small first letters, as in NumParent and tipParent. They repeat the
// members' spelling exactly, so keep the case when adding or moving one. Note that tip, tipinfo
// and tipParent are three separate members.
const auto kBattleScreen = Describe<BattleScreen>("BattleScreen")
                               .Field("tipArrowParent", &BattleScreen::tipArrowParent)
                               .Field("NumParent", &BattleScreen::NumParent)
                               .Field("particleParent", &BattleScreen::particleParent)
                               .Field("HurtBox", &BattleScreen::HurtBox)
                               .Field("toastMgr", &BattleScreen::toastMgr)
                               .Field("tipParent", &BattleScreen::tipParent)
                               .Field("tip", &BattleScreen::tip)
                               .Field("tipinfo", &BattleScreen::tipinfo)
                               .Field("WaveBar", &BattleScreen::WaveBar)
                               .Field("waveText", &BattleScreen::waveText)
                               .Field("coolText", &BattleScreen::coolText);

// The first five are the panels that HoldsControl looks at; Offers itself opens only WakeUI,
// LevelWakeUI and HealthUI. bigSkillItem is a template, which InitBigSkillPanel instantiates once
// for each card. wakeCloseCallback is public too, but it is set by code during play and so has no
// entry.
const auto kOffers = Describe<Offers>("Offers")
                         .Field("AwardUI", &Offers::AwardUI)
                         .Field("WakeUI", &Offers::WakeUI)
                         .Field("LevelWakeUI", &Offers::LevelWakeUI)
                         .Field("HealthUI", &Offers::HealthUI)
                         .Field("BoxUI", &Offers::BoxUI)
                         .Field("bigSkillItem", &Offers::bigSkillItem);

// pauseCloseCallback, which LookAll sets to bring its panel back, is set at run time and is not
// among these fields.
const auto kPauseMenu = Describe<PauseMenu>("PauseMenu")
                            .Field("PauseUI", &PauseMenu::PauseUI)
                            .Field("PauseUIParent", &PauseMenu::PauseUIParent)
                            .Field("PauseCoolUI", &PauseMenu::PauseCoolUI)
                            .Field("ExitUI", &PauseMenu::ExitUI)
                            .Field("musicToggle", &PauseMenu::musicToggle)
                            .Field("soundToggle", &PauseMenu::soundToggle)
                            .Field("smallSkillItem", &PauseMenu::smallSkillItem);

// isFinished is missing on purpose of this block's scope: it is the state that Offers tests before
// it opens or grants, not a part of the panel.
const auto kResults = Describe<Results>("Results")
                          .Field("ResultUI", &Results::ResultUI)
                          .Field("resultFan", &Results::resultFan)
                          .Field("resultBoxAni", &Results::resultBoxAni)
                          .Field("propItemParent", &Results::propItemParent)
                          .Field("propItem", &Results::propItem);

// The spelling differs within the pairs: revivejadecost has a small j, but reviveCoincost a
// capital C. A slip in the text still compiles, so copy the names from the members.
const auto kRevive = Describe<Revive>("Revive")
                         .Field("ReviveUI", &Revive::ReviveUI)
                         .Field("revivejadecost", &Revive::revivejadecost)
                         .Field("reviveCoincost", &Revive::reviveCoincost)
                         .Field("revivejadenum", &Revive::revivejadenum)
                         .Field("reviveCoinnum", &Revive::reviveCoinnum);

// SealUIBuy and SealUIClose are parts, while BuySeal and CloseSealUI are methods. The parts belong
// to the description of "Seal" and the methods to that of "GameScene", so a change to a button can
// touch both blocks.
const auto kSeal = Describe<Seal>("Seal")
                       .Field("SealUI", &Seal::SealUI)
                       .Field("SealUIAni", &Seal::SealUIAni)
                       .Field("SealUIFree", &Seal::SealUIFree)
                       .Field("SealUIBuy", &Seal::SealUIBuy)
                       .Field("SealUIClose", &Seal::SealUIClose)
                       .Field("SealUILearn", &Seal::SealUILearn)
                       .Field("SkillTip", &Seal::SkillTip)
                       .Field("skillTitle", &Seal::skillTitle)
                       .Field("skillDsc", &Seal::skillDsc)
                       .Field("price", &Seal::price)
                       .Field("sealJade", &Seal::sealJade);

// NoviceResultUI is a part, and ShowNoviceResultUI is the button method bound to the scene above.
const auto kTutorial = Describe<Tutorial>("Tutorial")
                           .Field("NoviceUI", &Tutorial::NoviceUI)
                           .Field("noviceTipAni", &Tutorial::noviceTipAni)
                           .Field("NoviceResultUI", &Tutorial::NoviceResultUI)
                           .Field("noviceResultFan", &Tutorial::noviceResultFan);

// skill_01 and skill_02 are two single members and not a list, so a third would need its own
// member and its own line here.
const auto kUltimate = Describe<Ultimate>("Ultimate")
                           .Field("ultSkill", &Ultimate::ultSkill)
                           .Field("ultSkillImage", &Ultimate::ultSkillImage)
                           .Field("ultShow", &Ultimate::ultShow)
                           .Field("ultName", &Ultimate::ultName)
                           .Field("skill_01", &Ultimate::skill_01)
                           .Field("skill_02", &Ultimate::skill_02);

}  // namespace
}  // namespace moonleaf
