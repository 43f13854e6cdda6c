// Asks what lies where among the running colliders, triggers included:
//
//   if (const RaycastHit hit = Physics::Cast(Sweep::Ray(eye, kDown, 1), ground)) Land(hit.point);
//
// Queries are exact (see Shape.h), see every move at once and allocate nothing. A collider is
// reported once. A sweep over distance 0 is a test on the spot.
#pragma once

#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace moonleaf {

// False when nothing was hit.
struct RaycastHit : Impact {
  Ref<Collider> collider;
  Vec2 centroid;       // where the centre of the swept shape is at the impact
  float fraction = 0;  // of the sweep's distance

  explicit operator bool() const { return static_cast<bool>(collider); }
};

struct Collision {
  Ref<Collider> collider;  // the other one
  Vec2 point;
  Vec2 normal;  // away from the other one
};

// Says whether an impact counts. It only views its function: pass it down, do not keep it.
class HitFilter {
 public:
  HitFilter() = default;
  HitFilter(bool (*accepts)(const Collider&, const Impact&)) : plain_(accepts) {}
  template <class Test>
  requires std::is_class_v<Test> HitFilter(const Test& test)
      : test_(&test), call_([](const void* test, const Collider& collider, const Impact& impact) {
          return (*static_cast<const Test*>(test))(collider, impact);
        }) {}

  bool operator()(const Collider& collider, const Impact& impact) const {
    return call_ ? call_(test_, collider, impact) : !plain_ || plain_(collider, impact);
  }

 private:
  bool (*plain_)(const Collider&, const Impact&) = nullptr;
  const void* test_ = nullptr;
  bool (*call_)(const void*, const Collider&, const Impact&) = nullptr;
};

class Physics {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};

  // The nearest hit.
  static RaycastHit Cast(const Sweep& sweep, LayerMask mask, const HitFilter& accepts = {});
  // The nearest hit that is not a one-way platform; without one, the line of sight is clear.
  static RaycastHit CastThroughPlatforms(const Sweep& sweep, LayerMask mask);
  // The nearest hits that fit into the buffer, nearest first.
  static std::span<RaycastHit> CastAll(const Sweep& sweep, LayerMask mask,
                                       std::span<RaycastHit> buffer);

  static bool Overlaps(const Shape& shape, LayerMask mask);
  // As many of the overlapping colliders as fit into the buffer.
  static std::span<Ref<Collider>> OverlapAll(const Shape& shape, LayerMask mask,
                                             std::span<Ref<Collider>> buffer);

  // The short move that takes a sweep's shape out of what it is stuck in, leaving a gap. Zero if it
  // is free, or buried too deep to tell.
  static Vec2 WayOut(const Sweep& stuck, LayerMask mask, float gap, const HitFilter& accepts = {});

  // Only colliders whose layers meet raise contacts; at first all do.
  static void SetLayersMet(int layer, LayerMask others);
  static LayerMask LayersMet(int layer);
  // The layers that stop dynamic bodies; at first all do.
  static void SetSolidLayers(LayerMask layers);
  static LayerMask SolidLayers();

  // For the frame loop. A step moves the bodies, then tells every component on the objects of both
  // colliders, and on those of their bodies, of the contacts. A trigger contact enters in one step
  // and stays in the following ones; it exits unless one of the two has been destroyed.
  static void Step();
  static void Interpolate();
};

}  // namespace moonleaf
