/*
 * Draws a creature's loot ahead of time and throws it later. InitKillValue settles the coins
 * credited; CalcMakeDeadItem draws the coins shown, the scores and the heart, and keeps them in
 * the object. MakeDeadItem turns those stored results into objects in the scene without drawing
 * again, so it has to come after CalcMakeDeadItem: before that the counts are zero and there is no
 * heart. The heart and the first score carry a callback, bomb, which is bound here for a later
 * call.
 */
#include "battle/creature/DeathDrops.h"

#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Room.h"
#include "battle/world/DropCoin.h"
#include "battle/world/DropLove.h"
#include "battle/world/DropScore.h"
#include "engine/scene/Template.h"
#include "framework/settings/Settings.h"

namespace moonleaf {
namespace {

constexpr float kScoreLean = 2;
constexpr float kScoreSpeed = 4;

const KillYield& YieldOf(const Bio& monster, const GameScene& scene) {
  return monster.bt == BioType::boss ? scene.loot.boss : scene.loot.normal;
}

template <class Kind>
Kind& Make(const Template& pattern, Ref<SceneObject> parent) {
  return pattern.Instantiate(parent.Get()).Require<Kind>();
}

// The hero is looked up when the heart takes effect, not when it is dropped. A maximum of 1050 and
// a share of 0.15 give 157.5, which is floored to 157.
void HealHero(Ref<Bio> giver, float share) {
  Player* hero = CurHero();
  if (!hero) return;
  const float amount = std::floor(Calc::GetFinalHpMax(hero) * share);
  hero->TransformHP(Calc::HurtInfo::ForcedHeal(giver.Get(), *hero, amount));
}

void ScoreKill(BioType kind) {
  if (!Globals::gameScene) return;
  ArenaScore& arena = Globals::gameScene->arena;
  kind == BioType::boss ? arena.UpdateAreaScoreByBoss() : arena.UpdateAreaScoreBySmall();
}

}  // namespace

void DeathDrops::InitKillValue(const Bio& bio, const GameScene& scene) {
  // The draw is made even when isSubBio is set; the next line then replaces its result with 0.
  const int coins = bio.IsMonster() ? Random::Game().Range(YieldOf(bio, scene).coins) : 0;
  killCoin = bio.isSubBio ? 0 : coins;
}

int DeathDrops::CalcMakeDeadItem(const Bio& bio, const GameScene& scene) {
  if (bio.IsMonster() && !bio.isSubBio) {
    const KillYield& yield = YieldOf(bio, scene);
    displayCoinNum = Random::Game().Range(yield.coinsShown);
    if (Globals::playMode() == Globals::GamePlayMode::Arena) {
      displayScoreNum = Random::Game().Range(yield.scoresShown);
    }
  }
  // The first entry for this creature whose roll succeeds wins, and entries for other ids use up
  // no roll. Of two entries with a chance of one half each, the second is tried half the time and
  // so wins in a quarter of all cases.
  for (const DropLoveInfo& heart : scene.loot.dropLoveInfoList) {
    if (heart.id != bio.config->Id || !Random::Game().Roll(heart.prob)) continue;
    dropLoveInfo = heart;
    break;
  }
  // Three coins shown and two entries in dropIDList give 5. Hearts and scores are not counted.
  return displayCoinNum + static_cast<int>(bio.dropIDList.size());
}

void DeathDrops::MakeDeadItem(Bio& bio, GameScene& scene) const {
  if (!CurRoom().curPlayer || !bio.IsMonster()) return;
  if (!bio.isSubBio) ThrowCoinsAndItems(bio, scene);
  if (dropLoveInfo) ReleaseHeart(bio, scene);
  ThrowScores(bio, scene);
}

void DeathDrops::ThrowCoinsAndItems(const Bio& bio, GameScene& scene) const {
  Loot& loot = scene.loot;
  const auto toss = [&](DropCoin& drop) {
    loot.curDropCoin.emplace_back(drop);
    drop.Toss(bio.GetPos());
    if (drop.isEquip) Globals::RandomPlay("equicDrop");
  };
  if (displayCoinNum > 0 || !bio.dropIDList.empty()) Globals::RandomPlay("coinDrop");
  for (int i = 0; i < displayCoinNum; ++i) toss(Make<DropCoin>(*loot.coin, loot.coinParent));
  for (const DropGroup& item : bio.dropIDList) {
    DropProp& drop = Make<DropProp>(*loot.prop, loot.equipParent);
    drop.Init(item.selectID, item.num);
    toss(drop);
  }
}

void DeathDrops::ReleaseHeart(Bio& bio, GameScene& scene) const {
  DropLove& heart = Make<DropLove>(*scene.loot.love, scene.screen.particleParent);
  // bind_front stores its own copies of the reference and the share, so the callback does not need
  // this object to be there still.
  heart.bomb = std::bind_front(HealHero, Ref<Bio>(bio), dropLoveInfo->hpRecover);
  heart.Owner().SetPosition(bio.GetPos());
  heart.Owner().SetActive(true);
}

// The first one carries the whole score; the others are for show.
void DeathDrops::ThrowScores(const Bio& bio, GameScene& scene) const {
  for (int i = 0; i < displayScoreNum; ++i) {
    DropScore& score = Make<DropScore>(*scene.loot.score, scene.screen.particleParent);
    if (i == 0) score.bomb = std::bind_front(ScoreKill, bio.bt);
    score.Throw(bio.GetPos(), kScoreLean, kScoreSpeed);
  }
}

}  // namespace moonleaf
