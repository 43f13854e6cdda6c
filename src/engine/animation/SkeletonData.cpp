/*
 * Turns a skeleton's JSON into data with no inheritance left in it, and finds bones and animations
 * by name. Flatten follows the files' "extends" down to the most basic one, merges them from there
 * upwards, and then resolves the "extends" between animations. The constructor flattens its source
 * too, and then lets ReadSkeleton fill the object.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/SkeletonReader.h"
#include "engine/core/Json.h"

namespace moonleaf {
namespace {

constexpr std::size_t kLongestChain = 32;

// The source and the files that it extends, the most basic first.
ValueList ChainOf(const Value& source, const SkeletonData::SourceFinder& findSource) {
  ValueList chain(1, source);
  Within("extends", [&] {
    while (!chain.front()["extends"].IsNil()) {
      const std::string name = chain.front()["extends"].AsString();
      // A loop among files is found by length: the source and 32 files below it are accepted, and
      // a further "extends" throws.
      if (chain.size() > kLongestChain) throw ValueError(name + " extends itself");
      chain.insert(chain.begin(), findSource(name));
    }
  });
  return chain;
}

// Each file's part is laid onto the extended animation in turn, so that a null in any of them can
// remove what the animation inherits.
Value FlatAnimation(const ValueList& chain, const Value& merged, const std::string& name,
                    std::size_t depth) {
  if (merged[name].IsNil()) throw ValueError("there is no animation " + name);
  if (merged[name]["extends"].IsNil()) return merged[name];
  if (depth > kLongestChain) throw ValueError(name + " extends itself");
  // The name to extend comes from the merged files, not from any single one.
  const Value base = FlatAnimation(chain, merged, merged[name]["extends"].AsString(), depth + 1);
  Value animation = base;
  for (const Value& file : chain) {
    for (const auto& [key, part] : file["animations"].AsMap()) {
      // A null drops the parts of earlier files as well: after A, null and B the result is the
      // base with B alone.
      if (key == name) animation = part.IsNil() ? base : Merged(animation, part);
    }
  }
  ValueMap members = animation.AsMap();
  SetMember(members, "extends", {});
  return Value(std::move(members));
}

Value FlatAnimations(const ValueList& chain, const Value& merged) {
  ValueMap animations = merged.AsMap();
  for (ValueEntry& entry : animations) {
    const std::string& name = entry.key.AsString();
    // Each animation is resolved from merged, which stays unflattened, so the order of the
    // animations does not matter.
    entry.value = Within(name, [&] { return FlatAnimation(chain, merged, name, 0); });
  }
  return Value(std::move(animations));
}

}  // namespace

Value SkeletonData::Flatten(const Value& source, const SourceFinder& findSource) {
  const ValueList chain = ChainOf(source, findSource);
  Value merged;
  for (const Value& file : chain) merged = Merged(merged, file);
  ValueMap members = merged.AsMap();
  SetMember(members, "extends", {});
  SetMember(members, "animations",
            Within("animations", [&] { return FlatAnimations(chain, merged["animations"]); }));
  return Value(std::move(members));
}

SkeletonData::SkeletonData(std::string name, const Value& source, const SpriteFinder& findSprite)
    : Asset(std::move(name)) {
  // A source that Flatten has already treated has no top-level "extends" left, so this is never
  // called for it.
  const auto noFiles = [](const std::string& file) -> Value {
    throw ValueError("there is no skeleton " + file);
  };
  Within(Name(), [&] { ReadSkeleton(Flatten(source, noFiles), findSprite, *this); });
}

// The index is the bone's place in bones; among equal names the first wins.
std::optional<int> SkeletonData::FindBone(std::string_view name) const {
  const auto bone = std::ranges::find(bones, name, &Bone::name);
  return bone == bones.end() ? std::nullopt : std::optional<int>(bone - bones.begin());
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto animation = std::ranges::find(animations, name, &SkeletonAnimation::name);
  return animation == animations.end() ? nullptr : &*animation;
}

}  // namespace moonleaf
