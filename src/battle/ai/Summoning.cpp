/*
 * Brings a weapon's creatures into the room and moves each by a tween until it lands. Both ways in
 * start with Summon, which yields nothing once the room is clear. Thrown ones stay hidden until
 * their turn and then fly to a place from FindLinePos, while dropped ones slide down at once. A
 * check on the tween's updates cuts either movement short at an obstacle. The creature's ani is
 * disabled meanwhile, so each path has to end in Land or SetHanging(false), which enable it again.
 */
#include "battle/ai/Summoning.h"

#include "battle/creature/Bio.h"
#include "battle/creature/BioAnimation.h"
#include "battle/creature/SpineAnimation.h"
#include "battle/globals/Globals.h"
#include "battle/movement/Fsm2d.h"
#include "battle/scene/Room.h"
#include "battle/weapons/RangedWeapon.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/SpineUtil.h"

namespace moonleaf {
namespace {

constexpr std::string_view kThrownAni = "attack2_2";
constexpr std::string_view kLandingAni = "attack2_3";
constexpr std::string_view kHangingAni = "climb2";

constexpr float kThrowLineLength = 10;
constexpr int kLandingAttempts = 999;
constexpr float kThrowMargin = 0.3f;  // kept between a thrown creature and the walls
constexpr float kDropScatter = 30;
constexpr float kDropSeconds = 1;
constexpr float kLeastDrop = 0.5f;
constexpr float kMostDrop = 3;

std::vector<Ref<Bio>> Summon(const RangedWeapon& weapon) {
  if (!Globals::gameScene || CurRoom().isPassClear) return {};
  return weapon.AddBio();
}

void Loop(const Bio& minion, std::string_view animation) {
  SpineUtil::PlayAni(minion.ani->spine->bone, animation, {}, SpineAnimation::kBodyTrack, true);
}

// The line slopes towards the room's middle height, the more so the farther from that it starts.
Vec2 ThrowLineEnd(const RangedWeapon& weapon, Vec2 begin) {
  // With a start height of 4 and a drawn angle of 30 degrees, the cosine of 60 degrees halves the
  // height, so the line ends 10 units ahead at height 2.
  const float ahead = weapon.fire->fsm->facingLeft ? -kThrowLineLength : kThrowLineLength;
  const float degrees = Random::Game().Range(weapon.makerAngleMin, weapon.makerAngleMax);
  return {begin.x + ahead, begin.y * Direction(2 * degrees).x};
}

// It may be stopped before its turn has come, and one left hidden would keep the room from
// clearing. One that the clearing has killed stays out of sight.
void Land(Bio& minion) {
  if (!minion.isDead) minion.Owner().SetActive(true);
  // The creature may be gone by the time the landing animation ends, so the callback holds ani
  // itself and tests it.
  SpineUtil::PlayAni(minion.ani->spine->bone, kLandingAni, [ani = minion.ani] {
    if (ani) ani->SetEnabled(true);
  });
}

bool IsAboutToStrike(const Bio& minion, Vec2 lastPlace) {
  const float radius = Length(minion.fsm->Box().Extents()) + kThrowMargin;
  const Vec2 heading = Normalized(minion.GetPos() - lastPlace);
  const float reach = heading == Vec2{} ? 0 : kThrowMargin;
  return bool{Physics::CastThroughPlatforms(Sweep::Circle(minion.GetPos(), radius, heading, reach),
                                            CurRoom().sel)};
}

void WatchThrow(Bio& minion, Tween flight) {
  const auto lastPlace = std::make_shared<Vec2>(minion.GetPos());
  flight.OnUpdate([&minion, flight, lastPlace] {
    if (CurRoom().isPassClear) {
      flight.Kill();
      // Set before the strike test below, which still runs in this update and may call Land; Land
      // then leaves the creature hidden.
      minion.isDead = true;
      minion.DeadedCallback();
    }
    // The exchange hands over the previous place and stores the present one for the next update.
    if (IsAboutToStrike(minion, std::exchange(*lastPlace, minion.GetPos()))) {
      flight.Kill();
      Land(minion);
    }
  });
}

void Throw(Bio& minion, const RangedWeapon& weapon, int turn) {
  const Vec2 begin = minion.GetPos();
  minion.Owner().SetActive(false);
  minion.ani->SetEnabled(false);
  const Vec2 end = FindLinePos(begin, ThrowLineEnd(weapon, begin), weapon, minion);
  const Tween flight = Tween::Sequence(minion);
  // Turn 0 goes at once. Each wait is drawn separately, so with a range of 0.2 to 0.4 turn 2 may
  // wait 0.8 seconds and turn 3 only 0.6.
  flight.AppendInterval(Random::Game().Range(weapon.waveMinTime, weapon.waveMaxTime) *
                        static_cast<float>(turn));
  flight.AppendCallback([&minion] {
    minion.Owner().SetActive(true);
    Loop(minion, kThrownAni);
  });
  flight.Append(Tween::Move(minion.Owner(), end,
                            Random::Game().Range(weapon.makerPopTimeMin, weapon.makerPopTimeMax)));
  flight.AppendCallback([&minion] { Land(minion); });
  WatchThrow(minion, flight);
}

void SetHanging(const Bio& minion, bool hangs) {
  minion.fsm->SetFrozen(hangs);
  minion.ani->SetEnabled(!hangs);
}

bool TouchesGround(const Bio& minion) {
  const Sweep box = Sweep::Box(minion.GetPos(), minion.fsm->Box().Size(), kDown, 0);
  return bool{Physics::CastThroughPlatforms(box, CurRoom().sel)};
}

void Drop(Bio& minion, float floorHeight) {
  if (Random::Game().Value() > 0.5f) {
    minion.Filp->SetLocalScale(minion.Filp->LocalScale() * Vec2{-1, 1});
  }
  SetHanging(minion, true);
  // Only the x of the scattered point is used; the height stays the creature's own.
  const Vec2 top{minion.GetPoint(minion.GetPos(), kDropScatter).x, minion.GetPos().y};
  minion.Owner().SetPosition(top);
  Loop(minion, kHangingAni);
  // Aiming 0.5 to 3 below the given floor height makes the slide run into the floor instead of
  // stopping short of it.
  const Vec2 bottom{top.x, floorHeight - Random::Game().Range(kLeastDrop, kMostDrop)};
  const Tween slide = Tween::Move(minion.Owner(), bottom, kDropSeconds);
  // Releases a creature that has met no ground by the end of the slide; otherwise it would stay
  // frozen.
  slide.OnComplete([&minion] { SetHanging(minion, false); });
  slide.OnUpdate([&minion, slide] {
    if (!TouchesGround(minion)) return;
    SetHanging(minion, false);
    slide.Kill();
  });
}

}  // namespace

Vec2 FindLinePos(Vec2 begin, Vec2 mid, const RangedWeapon& rw, const Bio& cur) {
  const auto onLine = [&] {
    return begin + Normalized(mid - begin) * Random::Game().Range(rw.makerMagMin, rw.makerMagMax);
  };
  // Only the direction of mid counts, since the distance is drawn from the weapon's range. The
  // fallback uses up the first draw even if a later one succeeds.
  const Vec2 fallback = cur.GetSafePos(cur, onLine(), {});
  for (int attempt = 0; attempt < kLandingAttempts; ++attempt) {
    if (const Vec2 place = onLine(); Bio::LookMonster(place)) return place;
  }
  return fallback;
}

void ThrowMinions(const RangedWeapon& weapon) {
  int turn = 0;
  for (const Ref<Bio>& minion : Summon(weapon)) Throw(*minion, weapon, turn++);
}

void DropMinions(const RangedWeapon& weapon) {
  for (const Ref<Bio>& minion : Summon(weapon)) {
    // The ray reaches 1 unit down from the summoner. Where it meets nothing, 0 serves as the floor
    // height.
    const RaycastHit floor =
        Physics::Cast(Sweep::Ray(weapon.fire->GetPos(), kDown, 1), CurRoom().sel);
    Drop(*minion, floor ? floor.point.y : 0);
  }
}

}  // namespace moonleaf
