// What the result panel shows. The game may be paused, so all of it runs on unscaled time.
#include "battle/combat/AttrTypeGroup.h"
#include "battle/combat/Ids.h"
#include "battle/scene/ArenaScore.h"
#include "battle/scene/BattleScreen.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Panels.h"
#include "battle/scene/Results.h"
#include "battle/scene/RunReport.h"
#include "battle/scene/RunState.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/UiTween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TableText.h"
#include "framework/ui/I18N.h"
#include "framework/ui/UIModule.h"
#include "framework/util/SpineUtil.h"
#include "framework/util/StringUtil.h"
#include "interface/widgets/PropItem.h"

namespace moonleaf {
namespace {

// Up to this many reward cells are centred; a longer row keeps the pivot it has.
constexpr int kCellsInView = 7;
constexpr int kOnePiece = -1;  // as a count, it hides an equipment cell's level

void ShowRecordStamp(const SceneObject& card, bool isShown, std::string_view key) {
  PartOf(card, "new").SetActive(isShown);
  auto& title = PartOf(card, "new/Text").Require<Text>();
  title.SetText(StringUtil::GetEveryWordNextLineText(I18N::Get(key)));
  title.SetFontSize(Globals::IsEn() ? 18 : 23);
}

}  // namespace

// In a chapter isWin means that it was cleared, in the arena that the score is a new best. The
// arena therefore never shows the "Win" part, and its rewards are reckoned as not cleared, while
// the reveal of the card still gets isWin itself. The cells are built at once but stay invisible
// until the card has been revealed.
void Results::ShowResultUI(bool isWin) {
  const bool isArena = Globals::playMode() == Globals::GamePlayMode::Arena;
  const bool isCleared = isWin && !isArena;
  const SceneObject& card = PartOf(*ResultUI, "UI1/scaleAni");
  PartOf(card, "Win").SetActive(isCleared);
  PartOf(card, "Lost").SetActive(!isCleared);
  PartOf(card, "arean").SetActive(isArena);
  if (isArena) {
    FillArenaCard(card, isWin);
  } else {
    FillChapterCard(card);
  }
  AddRewardCells(isCleared);
  // Hides the finished cells; RevealRewards fades the group in again.
  PartOf(*ResultUI, "UI1/mid").Require<CanvasGroup>().alpha = 0;
  SpineUtil::ResetAni(resultBoxAni);
  RevealResultCard(*ResultUI, resultFan, isWin, [this] { RevealRewards(); });
}

void Results::FillChapterCard(const SceneObject& card) const {
  const RunReport report(scene_);
  ShowRecordStamp(card, report.IsNewRecord(), "settlement_1");
  // The current room is not counted as passed: falling in room 8 shows 7, and room 0 shows 0
  // rather than -1.
  SetTextOf(card, "Lost/num", I18N::Get("settlement_2", std::max(scene_.run.pass - 1, 0)));
  SetTextOf(card, "Image/info", I18N::Get("settlement_3", Format("{0}%", report.GetResultScore())));
}

void Results::FillArenaCard(const SceneObject& card, bool isNewBest) const {
  const float buff = scene_.arena.GetScoreBuffNum();
  ShowRecordStamp(card, isNewBest, "Arena19");
  PartOf(card, "arean/buff").SetActive(buff > 0);
  // The buff is a fraction: 0.125 becomes "+12.5%", and 0.25 becomes "+25%" without idle decimals.
  SetTextOf(card, "arean/buff", Format("+{0:0.##}%", buff * 100));
  SetTextOf(card, "Lost/num", ToText(scene_.arena.FinalScore()));
  // Left empty until UpdateResultUTip brings the rank.
  SetTextOf(card, "Image/info", "");
}

void Results::UpdateResultUTip(int gap, int rank, bool isPlayRankUp) {
  // Set before the text is looked up, so that a card without that text cannot keep the back button
  // locked.
  isCanResultUIBack_ = true;
  isPlayAreaRankUp_ = isPlayRankUp;
  const SceneObject* info = ResultUI->Find("UI1/scaleAni/Image/info");
  if (!info) return;
  // Ranks 0 and 1 have texts of their own. Otherwise a gap of 40 at rank 5 fills in 41 and 4, the
  // number of the rank above.
  info->Require<Text>().SetText(rank == 0   ? I18N::Get("Arena28")
                                : rank == 1 ? I18N::Get("Arena19")
                                            : I18N::Get("Arena24", gap + 1, rank - 1));
}

void Results::AddRewardCells(bool isWin) {
  const RunReport report(scene_);
  if (const int exp = report.FinalExp(isWin); exp > 0) AddRewardCell(ItemId::kAccountExp, exp, 0);
  if (report.FinalCoins() > 0) {
    // As a percentage: a CoinDrop of 0.25 is shown as 25.
    const int bonus = ToInt(scene_.run.curPlayerAttr->CoinDrop.Val() * 100);
    // The cell starts at the coins picked up, and RollCoins later counts it up to the final sum.
    // Without final coins coinCell_ stays empty and RollCoins does nothing.
    coinCell_ = AddRewardCell(ItemId::kCoins, scene_.run.dropCoin, bonus);
  }
  for (const DropGroup& drop : scene_.loot.curDrop) {
    const PropsSetting* row = PropsSettings::Get(drop.selectID);
    if (row && row->Type == ItemType::kEquipment) {
      // Three pieces of one equipment make three cells, while three of another item make one cell
      // with the count 3. An id without a row is treated like the latter.
      for (int i = 0; i < drop.num; ++i) AddRewardCell(drop.selectID, kOnePiece, 0);
    } else {
      AddRewardCell(drop.selectID, drop.num, 0);
    }
  }
  if (propItemParent->Owner().ChildCount() <= kCellsInView) propItemParent->SetPivot({0.5f, 0.5f});
}

void Results::PreloadRewards() const {
  PropItem::LoadPictures(ItemId::kAccountExp);
  PropItem::LoadPictures(ItemId::kCoins);
  // Takes in what has dropped up to now; Room::InitMap calls this for each map it sets up, so
  // later drops are caught up with in the next room.
  for (const DropGroup& drop : scene_.loot.curDrop) PropItem::LoadPictures(drop.selectID);
}

PropItem& Results::AddRewardCell(int id, int count, int bonus) {
  auto& cell = propItem->Instantiate(&propItemParent->Owner()).Require<PropItem>();
  cell.Init(id, count, bonus);
  cell.isShowTip = false;  // the battle has a tooltip of its own
  cell.button->onClick.Connect([this, id, &cell] {
    const PropsSetting* row = PropsSettings::Get(id);
    if (cell.IsEquipment()) {
      // Equipment opens its own window. Other items show a tip only if their row exists and has a
      // description.
      UIModule::Instance().OpenWindow("Equipment", {1, id});
    } else if (row && !TableText::IsNone(row->Description)) {
      scene_.screen.ShowTipInfo(row->Name, row->Description, cell.Owner().Position());
    }
  });
  return cell;
}

void Results::RevealRewards() const {
  // Without rewards the box is not opened, and neither the fade nor the coin count follows.
  if (propItemParent->Owner().ChildCount() == 0) return;
  // Each stage starts the next when it ends: the box animation, the fade of 0.3 seconds, then the
  // coins.
  SpineUtil::PlayAni(resultBoxAni, "animation", [this] {
    auto& rewards = PartOf(*ResultUI, "UI1/mid").Require<CanvasGroup>();
    UiTween::Fade(rewards, 1, 0.3f).SetUnscaled().OnComplete([this] { RollCoins(); });
  });
}

void Results::RollCoins() const {
  if (!coinCell_) return;
  const float from = static_cast<float>(scene_.run.dropCoin);
  const float to = static_cast<float>(RunReport(scene_).FinalCoins());
  // The bounds and the cell are copied, as the tween goes on after this method has returned. From
  // 100 to 130 coins, t = 0.5 shows 115.
  const auto show = [=, cell = coinCell_](float t) { cell->ShowCount(ToInt(Lerp(from, to, t))); };
  Tween::Progress(*coinCell_, 2, show).SetEase(Ease::Linear).SetDelay(0.5f).SetUnscaled();
}

}  // namespace moonleaf
