#include "engine/physics/Contacts.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

struct Pair {
  std::uint64_t key;  // both serials; its order is the order of the callbacks
  Ref<Collider> older;
  Ref<Collider> newer;
  std::array<const void*, 2> places;  // of both, when found: only ever handed to the cache
};

struct Bump {
  Ref<Collider> moving;
  RaycastHit hit;
};

constinit std::vector<Pair> pairs;
constinit std::vector<Pair> earlierPairs;
constinit std::vector<Bump> bumps;

template <class Notice>
void TellObject(SceneObject& object, Contact contact, const Collider& other, Notice notice) {
  object.TellContact(
      contact, [&] { return other.Alive(); },
      [&](Component& component) { Guarded([&] { notice(component); }); });
}

template <class Notice>
void Tell(Contact contact, const Collider& collider, const Collider& other, Notice notice) {
  const RigidBody* body = collider.Body();
  TellObject(collider.Owner(), contact, other, notice);
  if (body && &body->Owner() != &collider.Owner()) {
    TellObject(body->Owner(), contact, other, notice);
  }
}

// Asks for the listeners of the collider's objects ahead of telling them, so that the cache misses
// on them overlap in place of coming one after another.
void FetchListeners(const Collider& collider, Contact contact) {
  collider.Owner().FetchListeners(contact);
  if (const RigidBody* body = collider.Body()) body->Owner().FetchListeners(contact);
}

void TellBoth(const Pair& pair, Contact contact, void (Component::*hook)(Collider&)) {
  Collider &a = *pair.older, &b = *pair.newer;
  FetchListeners(a, contact);
  FetchListeners(b, contact);
  Tell(contact, a, b, [&](Component& component) { (component.*hook)(b); });
  Tell(contact, b, a, [&](Component& component) { (component.*hook)(a); });
}

bool Runs(Ref<Collider> collider) { return collider && collider->IsRunning(); }

// Tells whether keys are in a sorted list. They must be asked for in rising order.
class PairCursor {
 public:
  explicit PairCursor(std::span<const Pair> sorted) : rest_(sorted) {}

  bool Has(std::uint64_t key) {
    while (!rest_.empty() && rest_.front().key < key) rest_ = rest_.subspan(1);
    return !rest_.empty() && rest_.front().key == key;
  }

 private:
  std::span<const Pair> rest_;
};

void ReportCollisions() {
  for (const auto& [moving, hit] : bumps) {
    if (!Runs(moving) || !Runs(hit.collider)) continue;
    const Collider &a = *moving, &b = *hit.collider;
    const Collision forA{hit.collider, hit.point, hit.normal}, forB{moving, hit.point, -hit.normal};
    Tell(Contact::CollisionEnter, a, b,
         [&](Component& component) { component.OnCollisionEnter(forA); });
    Tell(Contact::CollisionEnter, b, a,
         [&](Component& component) { component.OnCollisionEnter(forB); });
  }
  bumps.clear();
}

void ReportExits() {
  PairCursor now(pairs);
  for (const Pair& pair : earlierPairs) {
    if (!now.Has(pair.key) && pair.older && pair.newer)
      TellBoth(pair, Contact::TriggerExit, &Component::OnTriggerExit);
  }
}

// Asks for what the pairs a few places on will read while this one is told: first their
// colliders, and once those have come, the colliders' objects.
void FetchAhead(std::size_t index) {
  constexpr std::size_t kCollidersAhead = 8, kObjectsAhead = 4;
  if (index + kCollidersAhead < pairs.size()) {
    for (const void* place : pairs[index + kCollidersAhead].places) Fetch(place, kItemLines);
  }
  if (index + kObjectsAhead < pairs.size()) {
    const Pair& near = pairs[index + kObjectsAhead];
    for (const Collider* collider : {near.older.Get(), near.newer.Get()}) {
      if (collider) Fetch(&collider->Owner(), kReachLines);
    }
  }
}

void ReportEntriesAndStays() {
  PairCursor before(earlierPairs);
  for (std::size_t index = 0; index < pairs.size(); ++index) {
    FetchAhead(index);
    Pair& pair = pairs[index];
    const bool stays = before.Has(pair.key);
    if (Runs(pair.older) && Runs(pair.newer)) {
      if (stays) {
        TellBoth(pair, Contact::TriggerStay, &Component::OnTriggerStay);
      } else {
        TellBoth(pair, Contact::TriggerEnter, &Component::OnTriggerEnter);
      }
    } else if (!stays) {
      pair.older = nullptr;  // an earlier callback switched it off: no entry, and so no exit
    }
  }
}

}  // namespace

void Contacts::NoteCollision(Collider& moving, const RaycastHit& hit) {
  bumps.push_back({moving, hit});
}

void Contacts::Report() {
  std::swap(pairs, earlierPairs);
  pairs.clear();
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if (ColliderIndex::OnLayer(layer).empty()) continue;
    for (int other = layer; other < Layers::kCount; ++other) {
      if (Physics::LayersMet(layer).Has(other)) FindTriggerPairs(layer, other);
    }
  }
  std::ranges::sort(pairs, {}, &Pair::key);

  ReportCollisions();
  ReportExits();
  ReportEntriesAndStays();
}

void Contacts::FindTriggerPairs(int layer, int otherLayer) {
  auto few = ColliderIndex::OnLayer(layer), many = ColliderIndex::OnLayer(otherLayer);
  if (few.size() > many.size()) std::swap(few, many);
  if (layer != otherLayer) {
    return ColliderIndex::NearPairs(few, many,
                                    [](Collider& a, Collider& b) { ConsiderPair(a, b); });
  }
  for (const ColliderIndex::Entry& entry : few) {
    many = many.subspan(1);
    ColliderIndex::Near(entry.bounds, many,
                        [&](Collider& other) { ConsiderPair(*entry.collider, other); });
  }
}

void Contacts::ConsiderPair(Collider& a, Collider& b) {
  // Two without a body count as having the same.
  if (!(a.isTrigger || b.isTrigger) || a.body_ == b.body_ || !a.IsTouching(b)) return;
  const auto [older, newer] = a.serial_ < b.serial_ ? std::pair(&a, &b) : std::pair(&b, &a);
  pairs.push_back(
      {std::uint64_t{older->serial_} << 32 | newer->serial_, older, newer, {older, newer}});
}

}  // namespace moonleaf
