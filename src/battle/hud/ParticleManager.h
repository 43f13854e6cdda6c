// The battle's catalogue of effects. It plays them at a point, or following an object under a key
// by which they can be stopped. They live under the battle controller's `particleParent`.
//
// A one-shot effect calls back when the particle system on its root has ended. One that is unknown
// calls back too, at once, for waves and teleports wait on it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class Template;

class ParticleManager : public Component {
 public:
  void Init();
  // Null, with a warning, for an unknown name.
  const Template* TryGetPE(std::string_view name) const;

  void PlayPE(std::string_view name, Vec2 pos, Action playOverCallback = {});
  void PlayPE(const Template* effect, Vec2 pos, Action playOverCallback = {});
  // For what is played all the time: a copy that has ended is kept, and played again.
  void PlayImpact(const std::shared_ptr<Template>& effect, Vec2 pos);

  // A loop plays once per key and ends when `bio` dies. Both kinds hide while `bio` is flashing.
  void PlayFollowPE(std::string_view name, std::string_view key, SceneObject& node,
                    Action playOverCallback = {}, bool isLoop = false, Ref<Bio> bio = {});
  void PlayFollowPE(const Template* effect, std::string_view key, SceneObject& node,
                    Action playOverCallback = {}, bool isLoop = false, Ref<Bio> bio = {});
  void StopFollowPE(std::string_view name, std::string_view key);
  void StopAllPeByKey(std::string_view key);

  std::vector<std::shared_ptr<Template>> preloadList;

 private:
  std::map<std::string, std::shared_ptr<Template>, std::less<>> all;
  std::map<std::shared_ptr<Template>, std::vector<Ref<SceneObject>>> spareImpacts_;
};

}  // namespace moonleaf
