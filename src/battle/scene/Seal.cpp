#include "battle/scene/Seal.h"

#include "battle/combat/Skill.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Characters.h"
#include "battle/scene/Panels.h"
#include "battle/scene/RunState.h"
#include "battle/scene/SkillBag.h"
#include "battle/scene/Ultimate.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/ui/I18N.h"
#include "framework/ui/UIModule.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/ZSceneObjectExtensions.h"

namespace moonleaf {
namespace {

constexpr int kSealPurchase = 4;  // as the scripts number the things that jade can buy

int Price() { return ComConfigSettings::Require(ConfigId::kPrices).Param4; }
bool CanAfford() { return Globals::baseInfo->jade >= Price(); }

}  // namespace

void Seal::ShowSealUI() {
  const std::vector<SkillPtr> drawn = scene_.skills.GetRandSkill(1, RandSkillType::SealUI);
  if (drawn.empty()) return;
  UpdateSealUI();  // first, as the price may be missing from the table
  offered_ = drawn.front();
  state_ = State::Offered;
  InitSeal(true);
  SealUI->SetActive(true);
  SpineUtil::ResetAni(SealUIAni);
  SpineUtil::PlayAni(SealUIAni, "idle", {}, 0, true);
  itemSyn_ = Globals::ItemSynCallback.Connect(scene_, [this] { UpdateSealUI(); });
  Globals::ReplaceadsCallback = [this](int type) { ReplaceadsCallback(type); };
}

void Seal::InitSeal(bool isInit) const {
  ShowWaysToPay(isInit);
  SetActiveX(SealUILearn, !isInit);
  SetActiveX(SkillTip, !isInit);
  SetActive(skillTitle, !isInit);
  SetActive(skillDsc, !isInit);
}

void Seal::ShowWaysToPay(bool isShown) const {
  for (const auto button : {SealUIFree, SealUIBuy, SealUIClose}) SetActiveX(button, isShown);
}

void Seal::UpdateSealUI() const {
  price->SetText(Format(CanAfford() ? "{0}" : "<color=#ff0000>{0}</color>", Price()));
  sealJade->SetText(ToText(Globals::baseInfo->jade));
}

void Seal::PlayADSealUI() {
  if (state_ != State::Offered) return;
  Globals::PlayClick();
  if (scene_.run.isSingleOpen) return PlaySealAni();
  const auto unveil = [this] { PlaySealAni(); };
  AdReward{AdMob::AD_ID::SCROLL, "watch_seal_reward", unveil}.Request(scene_);
}

void Seal::BuySeal() {
  if (state_ != State::Offered) return;
  if (!CanAfford()) {
    UIModule::Instance().OpenWindow("Shop", {"mall"});
    return;
  }
  state_ = State::Paying;
  Globals::SendReplaceads(kSealPurchase);
}

// Any other kind is how the scripts say that the purchase was refused.
void Seal::ReplaceadsCallback(int type) {
  if (type == kSealPurchase) {
    PlaySealAni();
  } else if (state_ == State::Paying) {
    state_ = State::Offered;
  }
}

void Seal::PlaySealAni() {
  if (state_ == State::Closed || state_ == State::Unveiled) return;
  state_ = State::Unveiled;
  scene_.ultimate.Grant(offered_);  // paid for: a restart must not take it away
  ShowWaysToPay(false);
  SpineUtil::PlayAni(SealUIAni, offered_->config.Icon, [this] {
    skillTitle->SetText(I18N::Get(offered_->config.Name));
    skillDsc->SetText(I18N::Get(offered_->config.Description));
    InitSeal(false);
  });
}

void Seal::CloseAndLearnSealUI() {
  if (state_ == State::Unveiled) CloseSealUI();
}

// While a purchase is on its way the panel waits for its answer, which would find nobody after.
// An unveiled seal is stored already, so however the panel closes, its button shows.
void Seal::CloseSealUI() {
  if (state_ == State::Closed || state_ == State::Paying) return;
  Globals::PlayClick();
  if (state_ == State::Unveiled) scene_.ultimate.ShowButton();
  state_ = State::Closed;
  scene_.characters.KillUseBio();
  SealUI->SetActive(false);
  Globals::ItemSynCallback.Disconnect(std::exchange(itemSyn_, 0));
  Globals::ReplaceadsCallback = nullptr;
}

}  // namespace moonleaf
