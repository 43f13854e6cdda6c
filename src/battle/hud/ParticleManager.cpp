/*
 * Looks effects up by the name of their root object and plays copies of them in three ways. PlayPE
 * places a single copy that carries the callback. PlayImpact recycles stopped copies through a
 * list of spares for each effect. PlayFollowPE puts the copy under a holder that follows a node;
 * the Stop methods find that holder by its name alone. Init must fill the catalogue before a
 * lookup by name can succeed.
 */
#include "battle/hud/ParticleManager.h"

#include "battle/globals/Globals.h"
#include "battle/hud/EffectParts.h"
#include "battle/scene/BattleScreen.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"

namespace moonleaf {
namespace {

// Null outside a battle.
SceneObject* ParticleParent() {
  return Globals::gameScene ? Globals::gameScene->screen.particleParent.Get() : nullptr;
}

// PlayFollowPE and StopFollowPE must build the same name, or the holder is not found: effect
// "Fire" under key "12" gives "Fire_ 12".
std::string HolderName(std::string_view effect, std::string_view key) {
  return std::string(effect) + "_ " + std::string(key);
}

SceneObject* FindHolder(const std::string& name) {
  return ParticleParent() ? ParticleParent()->Find(name) : nullptr;
}

}  // namespace

void ParticleManager::Init() {
  for (const auto& effect : preloadList) {
    // Null entries are skipped, and of two effects with the same root name the later one wins.
    if (effect) all[effect->Root().Name()] = effect;
  }
}

const Template* ParticleManager::TryGetPE(std::string_view name) const {
  if (const auto entry = all.find(name); entry != all.end()) return entry->second.get();
  EngineLog::Warning("Not Find " + std::string(name) + " in ParticleManager");
  return nullptr;
}

void ParticleManager::PlayPE(std::string_view name, Vec2 pos, Action playOverCallback) {
  PlayPE(TryGetPE(name), pos, std::move(playOverCallback));
}

void ParticleManager::PlayPE(const Template* effect, Vec2 pos, Action playOverCallback) {
  if (!effect) return Invoke(playOverCallback);
  SceneObject& copy = effect->Instantiate(ParticleParent());
  copy.SetPosition(pos);
  copy.Add<DestructParticle>().overCallback = std::move(playOverCallback);
}

void ParticleManager::PlayImpact(const std::shared_ptr<Template>& effect, Vec2 pos) {
  // Recycling waits for the root's particle system to stop, so an effect without one takes the
  // plain way. The effect must not be null here.
  if (!effect->Root().Get<ParticleSystem>()) return PlayPE(effect.get(), pos);
  // The handler below keeps this reference for as long as the copy lives. That works because
  // std::map leaves its elements in place when others are added.
  auto& spares = spareImpacts_[effect];
  while (!spares.empty() && !spares.back()) spares.pop_back();
  if (spares.empty()) {
    SceneObject& copy = effect->Instantiate(ParticleParent());
    ParticleSystem& system = copy.Require<ParticleSystem>();
    // A looping system would not stop by itself, and the copy would never return to the spares.
    system.looping = false;
    system.onStopped.Connect(*this, [&copy, &spares] {
      copy.SetActive(false);
      spares.emplace_back(copy);
    });
    // A new copy goes through the list as well, so that the code below takes either kind from the
    // back.
    spares.emplace_back(copy);
  }
  SceneObject& impact = *spares.back();
  spares.pop_back();
  impact.SetPosition(pos);
  impact.SetActive(true);
}

void ParticleManager::PlayFollowPE(std::string_view name, std::string_view key, SceneObject& node,
                                   Action playOverCallback, bool isLoop, Ref<Bio> bio) {
  PlayFollowPE(TryGetPE(name), key, node, std::move(playOverCallback), isLoop, bio);
}

void ParticleManager::PlayFollowPE(const Template* effect, std::string_view key, SceneObject& node,
                                   Action playOverCallback, bool isLoop, Ref<Bio> bio) {
  if (!effect) return Invoke(playOverCallback);
  const std::string name = HolderName(effect->Root().Name(), key);
  // The same loop under the same key is already playing, so a repeated request changes nothing.
  if (isLoop && FindHolder(name)) return;

  SceneObject& holder = SceneObject::Create(name, ParticleParent());
  holder.SetPosition(node.Position());
  FollowMe& follower = holder.Add<FollowMe>();
  follower.tr = node;
  follower.bio = bio;

  SceneObject& copy = effect->Instantiate(&holder);
  copy.SetLocalPosition({});
  // Only the one-shot branch uses the callback; a loop drops it.
  if (isLoop) {
    copy.Add<CheckLoopParticle>().bio = bio;
  } else {
    copy.Add<DestructParticle>().overCallback = std::move(playOverCallback);
  }
}

// At once, or a loop that is played again in this frame would be lost with the old holder.
void ParticleManager::StopFollowPE(std::string_view name, std::string_view key) {
  if (SceneObject* holder = FindHolder(HolderName(name, key))) holder->DestroyNow();
}

void ParticleManager::StopAllPeByKey(std::string_view key) {
  constexpr float kLingerSeconds = 2;
  if (!ParticleParent()) return;
  for (SceneObject* holder : ParticleParent()->Children()) {
    // The key is looked for anywhere in the name, so holders match whichever effect they carry.
    if (!Contains(holder->Name(), key)) continue;
    holder->SetActive(false);
    holder->Destroy(kLingerSeconds);
  }
}

}  // namespace moonleaf
