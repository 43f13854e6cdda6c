/*
 * Keeps a fixed table of countdown slots and turns frame time into expiry messages. Update feeds
 * two shared metronomes: the one-second beat counts down slots with a positive period, and the
 * 0.2-second beat expires each slot whose period is 0. Scripts open and close slots by id, and
 * Update does nothing until InitTimer has run.
 */
#include "framework/lua/LuaTimer.h"

#include <array>
#include <stdexcept>

#include "engine/core/EngineLog.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/net/Network.h"

namespace moonleaf {
namespace {

constexpr int kClosed = -1;
constexpr int kFast = 0;

struct Slot {
  int period = kClosed;
  int secondsLeft = 0;
};

// Ticks at most once a frame; time beyond that is kept for the next frames.
struct Metronome {
  float interval;
  float gathered = 0;

  bool Ticks() {
    // With an interval of 0.2 and a frame of 0.5, this frame ticks and keeps 0.3, so the next
    // frame ticks again.
    gathered += Time::Delta();
    if (gathered < interval) return false;
    gathered -= interval;
    return true;
  }
};

std::array<Slot, LuaTimer::timerCount> slots;
Metronome tick{1};
Metronome shortTick{0.2f};
bool inited = false;

Slot& SlotAt(int id) {
  if (id < 0 || id >= LuaTimer::timerCount) {
    throw std::out_of_range(Format("Timer id: {0} is not 0 to {1}", id, LuaTimer::timerCount - 1));
  }
  return slots[id];
}

void Expire(int id) {
  if (Network::Instance) Network::Instance->UpdateLuaTimer(-id);
}

void CountSecond(int id) {
  Slot& slot = slots[id];
  // Closed (-1) and fast (0) slots stop here before anything is decremented. A period of 3 goes 3,
  // 2, 1, 0 and expires on the third beat; as the beat is shared, the first round can be up to a
  // second short.
  if (slot.period <= 0 || --slot.secondsLeft > 0) return;
  slot.secondsLeft = slot.period;
  Expire(id);
}

std::vector<int> EachSlots(int Slot::*field) {
  std::vector<int> values;
  for (const Slot& slot : slots) values.push_back(slot.*field);
  return values;
}

}  // namespace

void LuaTimer::InitTimer() {
  slots.fill({});
  inited = true;
}

void LuaTimer::OpenTimer(int id, int second) {
  Slot& slot = SlotAt(id);
  if (slot.period != kClosed) return EngineLog::Info(Format("Timer id: {0} is opened", id));
  slot = {second, second};
}

void LuaTimer::CloseTimer(int id) { SlotAt(id) = {}; }

bool LuaTimer::IsInited() { return inited; }

std::vector<int> LuaTimer::Periods() { return EachSlots(&Slot::period); }

std::vector<int> LuaTimer::SecondsLeft() { return EachSlots(&Slot::secondsLeft); }

float LuaTimer::Gathered() { return tick.gathered; }

float LuaTimer::GatheredShort() { return shortTick.gathered; }

void LuaTimer::Update() {
  if (!inited) return;
  if (tick.Ticks()) {
    for (int id = 0; id < timerCount; ++id) CountSecond(id);
  }
  if (shortTick.Ticks()) {
    for (int id = 0; id < timerCount; ++id) {
      if (slots[id].period == kFast) Expire(id);
    }
  }
}

}  // namespace moonleaf
