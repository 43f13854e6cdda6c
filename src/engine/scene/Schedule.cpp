#include "engine/scene/Schedule.h"

#include <span>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Prefetch.h"

namespace moonleaf {
namespace {

constexpr int kPhases = static_cast<int>(Phase::Count);

// A component's turn is its place in the queue counted from 1, or one of these.
constexpr int kNotQueued = 0;
constexpr int kExcused = -1;

// A queue's gaps are closed once they make up a quarter of it, so that the components behind them
// are renumbered seldom rather than in every frame in which one leaves.
constexpr std::size_t kQueuePerGap = 4;

struct Queue {
  std::vector<Component*> components;  // null where one has left
  std::size_t gaps = 0;
};

struct Queues {
  std::array<Queue, kPhases> phases;
  std::vector<Ref<Component>> newcomers;
};

Queues& All() {
  static auto& queues = *new Queues;
  return queues;
}

}  // namespace

void Schedule::Run(Phase phase) {
  static constexpr void (Component::*kHooks[])() = {
      &Component::OnStep, &Component::OnUpdate, &Component::OnAnimate, &Component::OnLateUpdate};
  const int index = static_cast<int>(phase);
  StartNewcomers();
  CloseGaps(index);
  // A component's hook mostly reads its object too.
  VisitFetching(
      All().phases[index].components, [](const Component& component) { return &component.Owner(); },
      [&](Component& component) { Guarded([&] { (component.*kHooks[index])(); }); });
}

void Schedule::StartNewcomers() {
  auto& newcomers = All().newcomers;
  for (std::size_t i = 0; i < newcomers.size(); ++i) {
    Component* component = newcomers[i].Get();
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    Guarded([=] { component->OnStart(); });
  }
  newcomers.clear();
}

void Schedule::Enlist(Component& component) {
  if (!component.started_) All().newcomers.emplace_back(component);
  for (int phase = 0; phase < kPhases; ++phase) {
    if (component.turns_[phase] == kExcused) continue;
    auto& queue = All().phases[phase].components;
    queue.push_back(&component);
    component.turns_[phase] = static_cast<int>(queue.size());
  }
}

void Schedule::Delist(Component& component) {
  for (int phase = 0; phase < kPhases; ++phase) Leave(component, phase);
}

void Schedule::Excuse(Component& component, Phase phase) {
  Leave(component, static_cast<int>(phase));
  component.turns_[static_cast<int>(phase)] = kExcused;
}

void Schedule::Leave(Component& component, int phase) {
  int& turn = component.turns_[phase];
  if (turn <= kNotQueued) return;
  All().phases[phase].components[turn - 1] = nullptr;
  ++All().phases[phase].gaps;
  turn = kNotQueued;
}

void Schedule::CloseGaps(int phase) {
  Queue& queue = All().phases[phase];
  if (queue.gaps == 0 || queue.gaps * kQueuePerGap < queue.components.size()) return;
  queue.gaps = 0;
  // Those before the first gap, which are the long-lived ones, keep their turns untouched.
  auto& components = queue.components;
  const auto firstGap = std::ranges::find(components, nullptr) - components.begin();
  std::erase(components, nullptr);
  const std::span<Component*> moved = std::span(components).subspan(firstGap);
  WalkFetching(
      moved, [](const Component* component) { return component; },
      [](const Component&) -> const void* { return nullptr; },
      [&, turn = static_cast<int>(firstGap)](Component* component) mutable {
        component->turns_[phase] = ++turn;
      });
}

}  // namespace moonleaf
