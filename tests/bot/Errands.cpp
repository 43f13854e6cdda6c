/*
 * Keeps track of what the hero should do next and puts a price on the places where it could end
 * up. Review must run first: it refreshes the foes, the target and the signs of progress that
 * Price and the getters then use. With a target, the price is about touching it; without one, it
 * is about having a good shot at the foes. Lack of progress changes later prices and targets, by
 * way of the poor posts and the characters given up.
 */
#include "bot/Errands.h"

#include "battle/combat/AttrTypeGroup.h"
#include "battle/creature/Monster.h"
#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Loot.h"
#include "battle/scene/Room.h"
#include "battle/scene/RunState.h"
#include "battle/weapons/RangedWeapon.h"
#include "bot/Lookout.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf::bot {
namespace {

// Seconds.
constexpr float kLootWait = 3;
constexpr float kFightPatience = 3;
constexpr float kTravelPatience = 10;
constexpr int kSetbacksToGiveUp = 3;

// Prices, in the seconds that it would walk to avoid them; some are for each unit of distance.
constexpr float kOffTarget = 60;
// The larger prices outweigh the small ones for range, so a post with a view is preferred to a
// blind one at a slightly better distance.
constexpr float kBlind = 20;
constexpr float kWrongAim = 8;  // at a summoner's brood, which never ends
constexpr float kPoorPost = 25;
constexpr float kCrowding = 1.2f;
constexpr float kRemoteness = 0.5f;

constexpr float kNearRange = 2.6f;
constexpr float kFarRange = 4.8f;
constexpr float kLongestShot = 9;
constexpr float kShotRadius = 0.14f;
constexpr float kPostRadius = 1;

float Gap(const Bounds& box, Vec2 point) {
  // Zero inside the box. For a box from 0 to 2 on both axes and the point (5, 1), the nearest
  // point is (2, 1) and the gap 3.
  return Distance(point, glm::clamp(point, box.min, box.max));
}

bool Summons(const Bio& monster) {
  return std::ranges::any_of(
      monster.rangedWeapon, [](Ref<RangedWeapon> weapon) { return !weapon->makerBioList.empty(); });
}

Collider* OpenPortal(const Room& room) {
  const SceneObject* torii = room.map->Find("outdoor/chuansongmen/torii");
  return torii && torii->ActiveInScene() ? torii->Get<Collider>() : nullptr;
}

// Marks end in their step's digit, and a step starts before it ends. Any other trigger of the
// tutorial is its finish.
Collider* NextMark(const Room& room) {
  // False sorts before true, which gives NoviceStart_1, NoviceEnd_1, NoviceStart_2 and then the
  // rest. One character is compared, so the steps must have single digits.
  const auto order = [](const Collider* mark) {
    const std::string& name = mark->Owner().Name();
    const bool isStep = name.starts_with("NoviceStart_") || name.starts_with("NoviceEnd_");
    return std::tuple(!isStep, name.back(), name.starts_with("NoviceEnd_"));
  };
  std::vector<Collider*> marks = room.map->GetAllBelow<Collider>();
  std::erase_if(marks, [](const Collider* mark) {
    return !mark->Owner().Name().starts_with("Novice") || !mark->isTrigger;
  });
  return marks.empty() ? nullptr : std::ranges::min(marks, {}, order);
}

}  // namespace

void Errands::Review(const Room& room, Vec2 feet, float seconds) {
  const float oldHealth = foesHealth_;
  const Ref<Collider> oldTarget = target_;
  // Kept for PriceOfPost, which has no room at hand.
  walls_ = room.sel;
  clearedFor_ = room.isPassClear ? clearedFor_ + seconds : 0;
  // Has to come before ChooseTarget, which asks whether any foes are left.
  FindFoes(room);
  target_ = ChooseTarget(room);
  const Collider* portal = OpenPortal(room);
  shunned_.reset();
  if (portal && portal != target_.Get()) shunned_ = portal->GetBounds();

  if (target_ != oldTarget) setbacks_ = 0;
  // A new target or a drop in the foes' total health counts as progress and restarts the clock.
  if (target_ != oldTarget || foesHealth_ < oldHealth) idleFor_ = 0;
  NoteProgress(feet, seconds);
}

void Errands::FindFoes(const Room& room) {
  const size_t oldCount = foes_.size();
  foes_.clear();
  foesHealth_ = 0;
  for (const Ref<Monster>& monster : room.curMonsterList) {
    if (!IsAbout(monster.Get())) continue;
    foes_.push_back({monster->displayCollider->GetBounds(), Summons(*monster)});
    foesHealth_ += monster->attr->curHp;
  }
  hasSummoner_ = std::ranges::any_of(foes_, &Foe::summons);
  // With fewer foes left, a post that was useless before may be good now.
  if (foes_.size() < oldCount) poorPosts_.clear();
}

Collider* Errands::ChooseTarget(const Room& room) const {
  if (Collider* character = FindFriend(room)) return character;
  // No target while there are foes: Price then judges the spot as a post to shoot from.
  if (!foes_.empty()) return nullptr;
  const GameScene& scene = *Globals::gameScene;
  if (scene.run.chapter == RunState::kTutorial) {
    if (Collider* mark = NextMark(room)) return mark;
  }
  const bool isLootDue = scene.loot.allDropBombNum < scene.loot.allDropNum;
  // Loot still due holds the hero back for at most 3 seconds after the room is clear; then it goes
  // for the portal anyway.
  return isLootDue && clearedFor_ < kLootWait ? nullptr : OpenPortal(room);
}

// One that throws a weapon is of use in a fight, the others after it.
Collider* Errands::FindFriend(const Room& room) const {
  for (const Bio* bio : room.curPlayer->Owner().Parent()->GetAllBelow<Bio>()) {
    if (bio->bt != BioType::Npc || bio->isUse || bio->isDead) continue;
    if (std::ranges::count(givenUp_, bio->displayCollider) > 0) continue;
    if (room.isPassClear || (bio->ninjaRangedWeapon && !foes_.empty())) {
      return bio->displayCollider.Get();
    }
  }
  return nullptr;
}

void Errands::NoteProgress(Vec2 feet, float seconds) {
  // Time counts just while there is something to achieve, so waiting for loot does not make it
  // stuck.
  idleFor_ = target_ || !foes_.empty() ? idleFor_ + seconds : 0;
  isStuck_ = idleFor_ > (target_ ? kTravelPatience : kFightPatience);
  if (!isStuck_) return;
  // Starting over makes the stuck state last for one review as a rule, and spaces the setbacks. A
  // target that stays out of reach has its third after some 30 seconds.
  idleFor_ = 0;
  if (!target_) {
    poorPosts_.push_back(feet);
  } else if (++setbacks_ == kSetbacksToGiveUp) {
    // FindFriend is what consults this list, so a mark or a portal stays the target even after
    // three setbacks.
    givenUp_.push_back(target_);
  }
}

std::optional<Bounds> Errands::Target() const {
  return target_ ? std::optional(target_->GetBounds()) : std::nullopt;
}

float Errands::Price(const RouteMap::Spot& spot, const Bounds& body) const {
  if (target_) {
    const Bounds goal = target_->GetBounds();
    // The body is shrunk by a quarter of its width, so that barely grazing the target does not
    // count as touching it.
    const Bounds core = body.Grown(-body.Size().x / 4);
    return goal.Overlaps(core) ? 0 : kOffTarget + Gap(goal, body.Center());
  }
  // With no errand all spots cost the same, and there is no reason to move.
  if (foes_.empty()) return 0;
  // The hero does not attack while it floats.
  float price = PriceOfPost(body.Center()) + (spot.kind == Piece::Kind::Wind ? kBlind : 0);
  for (const Vec2& post : poorPosts_) {
    // Posts add up: a spot close to two of them costs 50 more.
    if (Distance(post, spot.feet) < kPostRadius) price += kPoorPost;
  }
  return price;
}

// The hero shoots at the nearest monster in sight.
float Errands::PriceOfPost(Vec2 eye) const {
  float nearest = kMaxFloat;
  float range = kLongestShot;
  const Foe* aim = nullptr;
  for (const Foe& foe : foes_) {
    const Vec2 way = foe.box.Center() - eye;
    const float gap = Gap(foe.box, eye);
    // Foes behind walls count here too, since they can still come close; the range below is for
    // the one in sight.
    nearest = std::min(nearest, gap);
    if (Length(way) >= range) continue;
    // The sweep stops at the edge of the foe's box, so what stands behind the foe does not matter.
    if (Physics::CastThroughPlatforms(Sweep::Circle(eye, kShotRadius, way, gap), walls_)) continue;
    range = Length(way);
    aim = &foe;
  }
  if (!aim) return kBlind + nearest * kRemoteness;
  // From 2.6 to 4.8 is free. With the nearest foe at 1.6 and the one aimed at 6.8 away, it is 1.2
  // for crowding and 1 for distance.
  return std::max(0.0f, kNearRange - nearest) * kCrowding +
         std::max(0.0f, range - kFarRange) * kRemoteness +
         (hasSummoner_ && !aim->summons ? kWrongAim : 0);
}

}  // namespace moonleaf::bot
