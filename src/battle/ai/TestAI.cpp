/*
 * Sets a monster up for free flight once at the start, then renews the flight settings and the
 * hidden displays at each step.
 */
#include "battle/ai/TestAI.h"

#include "battle/ai/MonsterAI.h"
#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "battle/hud/BioBar.h"
#include "battle/movement/Fsm2d.h"
#include "battle/player/TouchControls.h"
#include "battle/scene/Room.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace moonleaf {
namespace {

template <class Control>
void HideControl(std::string_view name) {
  if (SceneObject* object = World::Find(name)) object->Require<Control>().HideSelf();
}

}  // namespace

void TestAI::OnStart() {
  bio = &Owner().Require<Monster>();
  OpenRoomToFlight(*bio->fsm);
  HideControl<JoystickEx>("Joystick");
  HideControl<JumpButton>("JumpButton");
}

void TestAI::OnStep() {
  KeepFlying(*bio->fsm);
  IgnorePlatforms(*bio->fsm);
  // Written again at each step, so a clear flagged in between does not outlast the next one.
  CurRoom().isPassClear = false;
  if (bio->tipArrow) bio->tipArrow->SetActive(false);
  if (bio->bar) bio->bar->Owner().SetActive(false);
}

}  // namespace moonleaf
