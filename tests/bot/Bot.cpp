/*
 * Turns the state of the scene into key and touch reports, once for each call of Play. Steer gets
 * the keys from the pilot, while the clerk handles the buttons. When there is no running battle,
 * both let go, so nothing stays pressed on a result panel.
 */
#include "bot/Bot.h"

#include "battle/creature/Player.h"
#include "battle/globals/Globals.h"
#include "battle/scene/Results.h"
#include "battle/scene/Room.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace moonleaf::bot {
namespace {

// Reports all five keys whether wanted or not, so an empty Keys releases them.
void Press(Keys keys) {
  Input::ReportKey(Key::Left, keys.horizontal < 0);
  Input::ReportKey(Key::Right, keys.horizontal > 0);
  Input::ReportKey(Key::Down, keys.vertical < 0);
  Input::ReportKey(Key::Up, keys.vertical > 0);
  Input::ReportKey(Key::Space, keys.jump);
}

}  // namespace

Bot::~Bot() {
  Press({});
  clerk_.LiftFinger();
}

void Bot::Play() {
  const GameScene* scene = Globals::gameScene.Get();
  const bool isPlaying = scene && scene->room.isLoadedMap && !scene->results.isFinished;
  Press(isPlaying ? Steer(*scene) : Keys{});
  isPlaying ? clerk_.Attend(*scene) : clerk_.LiftFinger();
}

Keys Bot::Steer(const GameScene& scene) {
  const Player* hero = scene.room.curPlayer.Get();
  if (!hero || !hero->attr || hero->isDead || hero->isOpenDooring) return {};
  if (scene.IsCloseControl() || Time::Scale() == 0) return {};
  // True on the first call with another map, which replaces the pilot and what it knew of the old
  // one.
  if (std::exchange(map_, scene.room.map) != scene.room.map) pilot_.emplace(dice_);
  return pilot_->Steer(scene.room);
}

}  // namespace moonleaf::bot
