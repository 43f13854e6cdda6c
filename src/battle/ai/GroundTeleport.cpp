/*
 * Moves a walking monster towards the hero in teleports along a chain of places. The places are
 * scanned once and kept, while the chain is used up hop by hop and then planned anew.
 * TeleportWhenDue makes sure that flashPathIndex is short of the chain's last place before it
 * calls NextHop, which indexes the chain without a check of its own.
 */
#include "battle/ai/GroundAI.h"
#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/globals/Globals.h"

namespace moonleaf {
namespace {

constexpr int kScanStepPixels = 10;
constexpr float kGoodHop = 3;
constexpr float kShortestHop = 2;
constexpr float kFiringDistance = 3;
constexpr int kFiringSpotsConsidered = 8;

}  // namespace

bool GroundAI::TeleportWhenDue() {
  if (!fireCanPoint) fireCanPoint = Globals::gameScene->sites.ScanGroundSite(*bio, kScanStepPixels);
  if (!flashPath) flashPath = GroundSites::FindPath(*bio, Hero(), *fireCanPoint);
  if (flashCD >= 0) return false;
  if (flashPathIndex >= std::ssize(*flashPath) - 1) {
    flashPathIndex = 0;
    // The timer is still below 0, so the next frame plans a new chain and can hop at once.
    flashPath.reset();
    return true;
  }
  RestartFlashTimer();
  if (const std::optional<Vec2> spot = NextHop(); spot && *spot != Pos()) {
    bio->ani->Aim(&Hero());
    TeleportTo(*spot, kAppearEffect);
  }
  return false;
}

std::optional<Vec2> GroundAI::NextHop() {
  const std::vector<PosInfo>& chain = *flashPath;
  // With places 1, 2.5 and 5 away, the first two are passed over and it hops to the third.
  while (Distance(Pos(), chain[flashPathIndex].pos) < kGoodHop &&
         flashPathIndex < std::ssize(chain) - 1) {
    ++flashPathIndex;
  }
  const Vec2 spot = chain[flashPathIndex].pos;
  if (Distance(Pos(), spot) > kShortestHop) {
    ++flashPathIndex;
    return spot;
  }
  if (bio->visibleTarget) return {};
  return PickFiringSpot(spot, Random::Game().Range(0, kFiringSpotsConsidered));
}

// The wanted-th spot that is away from the hero and in its sight, or the last if there are fewer.
Vec2 GroundAI::PickFiringSpot(Vec2 fallback, int wanted) const {
  int left = wanted;
  Vec2 spot = fallback;
  for (const PosInfo& site : *fireCanPoint) {
    if (Distance(site.pos, Hero().GetPos()) <= kFiringDistance) continue;
    if (!Bio::LookMonster(site.pos)) continue;
    spot = site.pos;
    // A wanted number of 0 takes the first fitting place, just as 1 does.
    if (--left <= 0) break;
  }
  return spot;
}

}  // namespace moonleaf
