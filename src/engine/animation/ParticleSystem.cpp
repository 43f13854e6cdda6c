/*
 * Emits, ages and draws particles by a clock of its own. Each frame OnAnimate advances the clock,
 * emits what has fallen due, drops the dead and checks for the end. A particle keeps only its
 * values at birth, and Place works out the rest from its age, so drawing changes nothing in the
 * system. Inside a canvas ParticleGraphic calls DrawParticles; elsewhere Draw does.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/ParticleGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace moonleaf {
namespace {

float Between(Vec2 range) { return Random::Looks().Range(range.x, range.y); }
float Around(float width) { return Between({-width / 2, width / 2}); }

// The stops are spread evenly over the way.
template <class T>
T Along(const std::vector<T>& stops, float share, T withoutStops) {
  if (stops.size() < 2) return stops.empty() ? withoutStops : stops[0];
  const int last = static_cast<int>(stops.size()) - 1;
  const float place = Clamp01(share) * last;
  // The last stop has no successor: with three stops and a share of 1, place is 2 but stop stays
  // 1, and the Lerp goes fully to stops[2].
  const int stop = std::min(ToInt(place), last - 1);
  return Lerp(stops[stop], stops[stop + 1], place - stop);
}

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) system->Restart();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // playing_ stays true while the object is inactive, so one shown again midway goes on instead of
  // starting over.
  if (playOnCreate && !playing_) Restart();
}

void ParticleSystem::OnStart() {
  inCanvas_ = Canvas::RootOf(Owner()) != nullptr;
  if (inCanvas_) Owner().GetOrAdd<ParticleGraphic>();
}

// With delay 0.5, duration 1, a rate above 0 and lifetimes from 0.3 to 0.8 this is 2.3; a burst
// alone does not count the duration and gives 1.3.
float ParticleSystem::OwnLength() const {
  if (rate <= 0 && burst <= 0) return delay;
  return delay + (rate > 0 ? duration : 0) + std::max(lifetime.x, lifetime.y);
}

void ParticleSystem::Restart() {
  Clear();
  clock_ = 0;
  bursts_ = streamed_ = 0;
  playing_ = true;
  length_ = 0;
  for (const ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>()) {
    length_ = std::max(length_, system->OwnLength());
  }
}

void ParticleSystem::OnAnimate() {
  if (!playing_) return;
  clock_ += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // Emission comes before removal, so a particle whose whole life fell within one long frame is
  // dropped before it is drawn.
  EmitDue();
  if (clock_ >= firstDeath_) RemoveDead();
  if (looping || clock_ < length_) return;
  playing_ = false;
  Clear();
  // Last, so that a listener may call Play again without having its restart undone.
  onStopped();
}

void ParticleSystem::Clear() {
  particles_.clear();
  firstDeath_ = kNever;
}

void ParticleSystem::RemoveDead() {
  std::erase_if(particles_, [&](const Particle& p) { return clock_ >= DeathOf(p); });
  firstDeath_ = kNever;
  for (const Particle& particle : particles_)
    firstDeath_ = std::min(firstDeath_, DeathOf(particle));
}

void ParticleSystem::EmitDue() {
  const double elapsed = clock_ - delay;
  if (elapsed < 0) return;
  // Counts all that is due since the start, so a long frame catches up. When looping with duration
  // 2, an elapsed 4.5 makes 3 bursts, born 0, 2 and 4 after the delay.
  const auto bursts =
      looping && duration > 0 ? static_cast<std::int64_t>(elapsed / duration) + 1 : 1;
  for (; bursts_ < bursts; ++bursts_) {
    EmitBurst(delay + static_cast<double>(bursts_) * duration);
  }
  const double streaming = looping ? elapsed : std::min<double>(elapsed, duration);
  // At rate 10 and 0.25 elapsed, particles 0, 1 and 2 are due, born at 0, 0.1 and 0.2. A rate of 0
  // never enters the loop, so nothing is divided by it.
  for (; static_cast<double>(streamed_) < streaming * rate; ++streamed_) {
    Emit(delay + static_cast<double>(streamed_) / rate, Around(spread));
  }
}

// Each particle gets a sector of the fan to itself, or small bursts would often look lopsided.
void ParticleSystem::EmitBurst(double birth) {
  // A spread of 360 and a burst of 4 give sectors of 90, centred on -135, -45, 45 and 135.
  const float sector = Ratio(spread, burst);
  for (int i = 0; i < burst; ++i) Emit(birth, (i + 0.5f) * sector - spread / 2 + Around(sector));
}

void ParticleSystem::Emit(double birth, float deviation) {
  const Vec2 heading = Direction(direction + deviation);
  const int colorCount = static_cast<int>(colors.size());
  const Particle& born = particles_.emplace_back(Particle{
      .birth = birth,
      .lifetime = Between(lifetime),
      .emitter = Owner().Position(),
      .offset = heading * radius + Vec2{Around(area.x), Around(area.y)},
      .velocity = heading * Between(speed),
      .size = Between(size),
      .rotation = Between(rotation),
      .spin = Between(spin),
      .color = colors.empty() ? kWhite : colors[Random::Looks().Range(0, colorCount)],
  });
  firstDeath_ = std::min(firstDeath_, DeathOf(born));
}

// Flight under drag and gravity has a closed form. Gravity pulls down however the object is turned.
Affine ParticleSystem::Place(const Particle& particle, float age, const Affine& placement) const {
  const float slowed = std::exp(-drag * age);
  // At age 0.5 a drag of 2 gives coasted 0.316 and fallen 0.092, against 0.5 and 0.125 without
  // drag, where the division must be avoided.
  const float coasted = drag > 0 ? (1 - slowed) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const float unit = Length(placement.y);
  const Vec2 pull = kDown * gravity * unit;
  const Vec2 velocity = placement.Vector(particle.velocity);
  const Vec2 position = (worldSpace ? particle.emitter : placement.origin) +
                        placement.Vector(particle.offset) + velocity * coasted + pull * fallen;
  const float heading = AngleOf(alignToVelocity ? velocity * slowed + pull * coasted : placement.x);
  const float scale = particle.size * Along(sizeOverLife, age / particle.lifetime, 1.0f);
  return Affine::From(position, heading + particle.rotation + particle.spin * age,
                      stretch * (scale * unit / kPixelsPerUnit));
}

void ParticleSystem::DrawParticles(DrawList& list, const Affine& placement, Color tint) const {
  if (!sprite) return;
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(clock_ - particle.birth);
    const Color color = particle.color * Along(colorOverLife, age / particle.lifetime, kWhite);
    list.Add(*sprite, Place(particle, age, placement),
             {.tint = color * tint, .additive = additive});
  }
}

void ParticleSystem::Draw(DrawList& list) { DrawParticles(list, Owner().ToDrawn(), kWhite); }

bool ParticleSystem::IsSeenBy(const Camera* camera) const {
  // In a canvas the graphic draws the particles; being seen here too would draw them twice.
  return !inCanvas_ && !particles_.empty() && Renderer::IsSeenBy(camera);
}

const Texture* ParticleSystem::MainTexture() const {
  return sprite ? sprite->GetTexture().get() : nullptr;
}

}  // namespace moonleaf
