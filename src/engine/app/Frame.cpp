#include "engine/app/Frame.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace moonleaf {
namespace {

void Step() {
  Schedule::Run(Phase::Step);
  Schedule::StartNewcomers();
  Physics::Step();
}

}  // namespace

void RunFrame(double seconds) {
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  EventSystem::Dispatch();
  while (Time::TakeStep()) Step();
  Schedule::Run(Phase::Update);
  Tasks::Resume();
  Physics::Interpolate();
  Tween::AdvanceAll();
  Schedule::Run(Phase::Animate);
  Schedule::Run(Phase::LateUpdate);
  Schedule::StartNewcomers();
  Canvas::FitAll();
  Layout::RebuildDirty();
  Rendering::ShowFrame();
  Tasks::ResumeAtEndOfFrame();
  World::Sweep();
  Store::Commit();
}

}  // namespace moonleaf
