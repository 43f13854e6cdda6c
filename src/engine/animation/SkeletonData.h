// A skeleton as it is read from JSON; docs/formats.md describes the format. Lengths are in design
// pixels, but with y up and angles counter-clockwise, like everywhere else in the engine.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/core/Math.h"

namespace moonleaf {

class Sprite;
class Value;

// The keys of one value of one bone or slot: at least one, in order of time.
template <class T>
struct KeyChannel {
  struct Key {
    float time;
    T value;
    std::optional<Ease> ease;  // of the way to this key; none is a step
  };

  int target;
  std::vector<Key> keys;
};

struct SkeletonAnimation {
  struct Event {
    float time;
    std::string name;
  };

  std::string name;
  float duration = 0;
  std::vector<KeyChannel<float>> rotations;
  std::vector<KeyChannel<Vec2>> moves;
  std::vector<KeyChannel<Vec2>> scales;
  std::vector<KeyChannel<float>> alphas;
  std::vector<KeyChannel<Color>> colors;
  std::vector<KeyChannel<int>> pictures;
  std::vector<Event> events;  // in order of time
};

class SkeletonData : public Asset {
 public:
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;
    Vec2 at{};  // the joint in the sheet
    int aims = kNone;
    float limit = 180;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    int picture = kNone;
    float alpha = 1;
    Color color{};
    bool additive = false;
  };
  struct Picture {
    std::shared_ptr<Sprite> sprite;
    // A part of a sheet has its pivot on the skeleton's origin, any other sprite on its bone.
    bool isPart;
  };

  // Both throw a ValueError for a name that they do not know. A null sprite shows nothing.
  using SourceFinder = std::function<Value(const std::string& name)>;
  using SpriteFinder = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

  // The same JSON with every `extends`, of files and of animations, carried out.
  static Value Flatten(const Value& source, const SourceFinder& findSource);

  // Takes JSON that extends no file. A bad skeleton is refused with a ValueError that gives the
  // name, the field and the reason.
  SkeletonData(std::string name, const Value& source, const SpriteFinder& findSprite);

  std::optional<int> FindBone(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;  // the root first, and every parent before its children
  std::vector<Slot> slots;  // back to front
  std::vector<Picture> pictures;
  std::vector<SkeletonAnimation> animations;
};

}  // namespace moonleaf
