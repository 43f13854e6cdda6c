// Emits sprites that fly, spin and fade; docs/formats.md describes the fields.
//
// It plays together with the systems below it, and ends when the last of them has. That moment
// follows from the settings alone, never from the dice or from being drawn, so the game may wait
// for it. While its object is inactive it stands still.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"

namespace moonleaf {

class Sprite;

class ParticleSystem : public Renderer {
 public:
  ParticleSystem() { sortingLayer = SortingLayer::effect; }

  // From the start, here and below.
  void Play();
  bool IsPlaying() const { return playing_; }

  // `placement` takes the system's own space, in world units, to the world.
  void DrawParticles(DrawList& list, const Affine& placement, Color tint) const;
  void Draw(DrawList& list) override;
  bool IsSeenBy(const Camera* camera) const override;
  const Texture* MainTexture() const override;

  Signal<> onStopped;

  bool playOnCreate = true;  // also when it is shown again after its end
  bool looping = false;
  bool unscaledTime = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;
  float rate = 0;

  // Of each new particle. A pair of numbers is the least and the most.
  Vec2 lifetime{0.5f, 0.5f};
  Vec2 speed{};
  Vec2 size{1, 1};
  Vec2 rotation{};
  Vec2 spin{};
  float direction = 90;
  float spread = 360;
  float radius = 0;
  Vec2 area{};
  std::vector<Color> colors;

  float gravity = 0;
  float drag = 0;
  bool worldSpace = false;

  std::shared_ptr<Sprite> sprite;
  Vec2 stretch{1, 1};
  bool alignToVelocity = false;
  bool additive = false;
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

 private:
  // How it was born; the rest is worked out from its age when it is drawn.
  struct Particle {
    double birth;
    float lifetime;
    Vec2 emitter;  // where the object was in the world
    Vec2 offset;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
  };

  static constexpr double kNever = std::numeric_limits<double>::infinity();

  static double DeathOf(const Particle& particle) { return particle.birth + particle.lifetime; }

  void OnEnable() override;
  void OnStart() override;
  void OnAnimate() override;

  float OwnLength() const;
  void Restart();
  void Clear();
  void RemoveDead();
  void EmitDue();
  void EmitBurst(double birth);
  void Emit(double birth, float deviation);
  Affine Place(const Particle& particle, float age, const Affine& placement) const;

  std::vector<Particle> particles_;
  double firstDeath_ = kNever;  // of those alive
  double clock_ = 0;
  std::int64_t bursts_ = 0;
  std::int64_t streamed_ = 0;
  float length_ = 0;  // with the systems below
  bool playing_ = false;
  bool inCanvas_ = false;
};

}  // namespace moonleaf
