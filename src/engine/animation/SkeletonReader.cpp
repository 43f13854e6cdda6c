/*
 * Fills a SkeletonData from its JSON and throws a ValueError at the first thing that does not fit.
 * The order of reading matters: the sheet's name completes picture names, bones get their places
 * before anything refers to them, and slots come before the animations that move them. Names turn
 * into indices on the way, so playing needs no lookup of bones, slots or pictures by name. Nested
 * reads run inside Within with the name of their field, so that an error can tell where it arose.
 */
#include "engine/animation/SkeletonReader.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/Convert.h"
#include "engine/core/Text.h"

namespace moonleaf {
namespace {

using Numbers = std::span<const Value>;

constexpr int kNone = SkeletonData::kNone;

float Number(const Value& value) { return FromValue<float>(value); }

// The sheet has y down, and turns clockwise.
Vec2 Upright(Vec2 inSheet) { return {inSheet.x, -inSheet.y}; }

// Refuses unknown fields, since a misspelt one would otherwise be ignored and leave a default in
// its place.
void AllowOnly(const Value& map, std::initializer_list<std::string_view> fields) {
  for (const ValueEntry& member : map.AsMap()) {
    if (std::ranges::count(fields, member.key.AsString()) > 0) continue;
    throw ValueError("not one of " + Join(fields, ", ")).Below(member.key.AsString());
  }
}

// Calls `read` with the field, if it is there.
template <class Read>
void IfPresent(const Value& map, std::string_view field, Read read) {
  // A nil value counts as missing, so the caller's default stands.
  if (const Value value = map[field]; !value.IsNil()) Within(field, [&] { read(value); });
}

// Calls `read` with the name and the value of each member of the field.
template <class Read>
void ForMembers(const Value& map, std::string_view field, Read read) {
  IfPresent(map, field, [&](const Value& members) {
    for (const ValueEntry& member : members.AsMap()) {
      Within(member.key.AsString(), [&] { read(member.key.AsString(), member.value); });
    }
  });
}

std::optional<Ease> ReadEase(const Value& name) {
  if (name.AsString() == "Step") return std::nullopt;
  const auto ease = EaseByName(name.AsString());
  // No ease already means a step, so an unknown name has to be refused here or it would pass for
  // one.
  if (!ease) name.Reject("an ease");
  return ease;
}

// A key is its time, `width` values that `read` makes one of, and perhaps an ease.
template <class T, class Read>
void ReadChannel(const Value& owner, std::string_view field, int target, std::size_t width,
                 std::vector<KeyChannel<T>>& channels, Read read) {
  KeyChannel<T> channel{target, {}};
  IfPresent(owner, field, [&](const Value& keys) {
    for (const Value& key : keys.AsList()) {
      // Each key that is read adds one to the channel, so the size is the index of the key at
      // hand.
      Within(std::to_string(channel.keys.size()), [&] {
        const ValueList items = key.AsList();
        if (items.size() != width + 1 && items.size() != width + 2) {
          throw ValueError(fmt::format("a key has a time, {} value(s) and perhaps an ease", width));
        }
        const float time = Number(items[0]);
        // Equal times are allowed: two keys at the same time make the value jump.
        if (time < (channel.keys.empty() ? 0 : channel.keys.back().time)) {
          throw ValueError("keys go in order of time, from 0");
        }
        // A key that names no ease gets a smooth one; a step has to be asked for.
        const auto ease = items.size() > width + 1 ? ReadEase(items.back()) : Ease::EaseInOutSine;
        // The span leaves out the time but may still end with the ease, so `read` must take no
        // more than the first `width` values.
        channel.keys.push_back({time, read(Numbers(items).subspan(1)), ease});
      });
    }
  });
  // Sampling reads the first key unchecked, so a channel without keys must not get into the
  // animation.
  if (!channel.keys.empty()) channels.push_back(std::move(channel));
}

// Serves for one skeleton. It refers to the finder and the data without owning them, so both must
// outlive it.
class Reader {
 public:
  Reader(const SkeletonData::SpriteFinder& findSprite, SkeletonData& data)
      : findSprite_(findSprite), data_(data) {}

  void Read(const Value& source) {
    AllowOnly(source, {"sheet", "bones", "slots", "animations"});
    IfPresent(source, "sheet", [&](const Value& sheet) { sheet_ = sheet.AsString(); });
    // The root has index 0, which bones without a parent and slots without a bone of their own
    // fall back on.
    data_.bones.push_back({.name = "root"});
    // All bones get their places before their fields are read, so that a bone may aim at one that
    // comes later in the source.
    ForMembers(source, "bones", [&](auto& name, auto&) { Enlist(source["bones"], name, 0); });
    ForMembers(source, "bones", [&](auto& name, auto& bone) { ReadBone(name, bone); });
    ForMembers(source, "slots", [&](auto& name, auto& slot) { ReadSlot(name, slot); });
    ForMembers(source, "animations", [&](auto& name, auto& each) { ReadAnimation(name, each); });
  }

 private:
  // Gives the bone a place in the list, after its parent.
  int Enlist(const Value& bones, const std::string& name, std::size_t depth) {
    // The bone may have been added already as the parent of an earlier one.
    if (const auto known = data_.FindBone(name)) return *known;
    if (bones[name].IsNil()) throw ValueError("there is no bone " + name);
    // A chain longer than the number of bones must repeat a name. If a and b are each other's
    // parents, the walk goes a, b, a, b and stops at depth 3, above 2; without this it would never
    // end, as neither gets a place before the other.
    if (depth > bones.AsMap().size()) throw ValueError(name + " is its own ancestor");
    const Value parentName = bones[name]["parent"];
    // The parent is enlisted first, which gives the order that placing the bones relies on: a hand
    // listed ahead of its arm still ends up behind it.
    const int parent = parentName.IsNil() ? 0 : Enlist(bones, parentName.AsString(), depth + 1);
    data_.bones.push_back({.name = name, .parent = parent});
    return static_cast<int>(data_.bones.size()) - 1;
  }

  void ReadBone(const std::string& name, const Value& source) {
    AllowOnly(source, {"parent", "at", "aims", "limit"});
    // The reference stays good because no bones are added during this pass.
    SkeletonData::Bone& bone = data_.bones[BoneNamed(name)];
    IfPresent(source, "at", [&](auto& at) { bone.at = Upright(FromValue<Vec2>(at)); });
    IfPresent(source, "aims", [&](auto& other) { bone.aims = BoneNamed(other.AsString()); });
    // The limit is used as a range from its negative to itself, which needs a value that is not
    // below 0.
    IfPresent(source, "limit", [&](auto& limit) { bone.limit = std::abs(Number(limit)); });
  }

  void ReadSlot(const std::string& name, const Value& source) {
    AllowOnly(source, {"bone", "sprite", "alpha", "color", "additive"});
    // A slot that names no bone goes on the bone that shares its name, or else on the root.
    SkeletonData::Slot slot{.name = name, .bone = data_.FindBone(name).value_or(0)};
    IfPresent(source, "bone", [&](auto& bone) { slot.bone = BoneNamed(bone.AsString()); });
    IfPresent(source, "alpha", [&](auto& alpha) { slot.alpha = Number(alpha); });
    IfPresent(source, "color", [&](auto& color) { slot.color = FromValue<Color>(color); });
    IfPresent(source, "additive", [&](auto& flag) { slot.additive = flag.AsBool(); });
    slot.picture = Within("sprite", [&] {
      // Without a sprite field the slot's own name is looked up. An empty name there gives a slot
      // that starts without a picture.
      return PictureNamed(source["sprite"].IsNil() ? name : source["sprite"].AsString());
    });
    data_.slots.push_back(std::move(slot));
  }

  void ReadAnimation(const std::string& name, const Value& source) {
    AllowOnly(source, {"duration", "bones", "slots", "events"});
    SkeletonAnimation& animation = data_.animations.emplace_back();
    animation.name = name;
    // The duration is read before the events, which are checked against it. It must be above 0,
    // since the player divides by it to count laps.
    Within("duration", [&] {
      animation.duration = Number(source["duration"]);
      if (animation.duration <= 0) source["duration"].Reject("a time above 0");
    });
    ForMembers(source, "bones",
               [&](auto& bone, auto& keys) { ReadBoneKeys(BoneNamed(bone), keys, animation); });
    ForMembers(source, "slots",
               [&](auto& slot, auto& keys) { ReadSlotKeys(SlotNamed(slot), keys, animation); });
    IfPresent(source, "events", [&](auto& events) { ReadEvents(events, animation); });
  }

  static void ReadBoneKeys(int bone, const Value& source, SkeletonAnimation& animation) {
    AllowOnly(source, {"rotate", "move", "scale"});
    const auto pair = [](Numbers n) { return Vec2(Number(n[0]), Number(n[1])); };
    // Rotations change sign because the sheet turns the other way: 30 in the source becomes -30.
    // Scales need no such change.
    ReadChannel(source, "rotate", bone, 1, animation.rotations,
                [](Numbers n) { return -Number(n[0]); });
    ReadChannel(source, "move", bone, 2, animation.moves,
                [&](Numbers n) { return Upright(pair(n)); });
    ReadChannel(source, "scale", bone, 2, animation.scales, pair);
  }

  void ReadSlotKeys(int slot, const Value& source, SkeletonAnimation& animation) {
    AllowOnly(source, {"alpha", "color", "sprite"});
    ReadChannel(source, "alpha", slot, 1, animation.alphas, [](Numbers n) { return Number(n[0]); });
    ReadChannel(source, "color", slot, 1, animation.colors,
                [](Numbers n) { return FromValue<Color>(n[0]); });
    // Picture names are looked up while loading, so an animation switches between indices and a
    // bad name fails here.
    ReadChannel(source, "sprite", slot, 1, animation.pictures,
                [&](Numbers n) { return PictureNamed(n[0].AsString()); });
  }

  static void ReadEvents(const Value& events, SkeletonAnimation& animation) {
    for (const Value& event : events.AsList()) {
      const ValueList items = event.AsList();
      if (items.size() != 2) event.Reject("[time, name]");
      const float time = Number(items[0]);
      // An event right at the duration is allowed; the player raises it just before the
      // completion.
      if (time < 0 || time > animation.duration) items[0].Reject("a time within the animation");
      animation.events.push_back({time, items[1].AsString()});
    }
    // Unlike keys, events may come in any order. A stable sort keeps those at the same time as
    // they were written.
    std::ranges::stable_sort(animation.events, {}, &SkeletonAnimation::Event::time);
  }

  int BoneNamed(const std::string& name) const {
    const auto bone = data_.FindBone(name);
    if (!bone) throw ValueError("there is no bone " + name);
    return *bone;
  }

  int SlotNamed(const std::string& name) const {
    const auto slot = std::ranges::find(data_.slots, name, &SkeletonData::Slot::name);
    if (slot == data_.slots.end()) throw ValueError("there is no slot " + name);
    return static_cast<int>(slot - data_.slots.begin());
  }

  int PictureNamed(const std::string& name) {
    if (name.empty()) return kNone;
    // A name without a slash is taken from the skeleton's sheet: arm in the sheet hero/body
    // becomes hero/body/arm.
    const std::string fullName = Contains(name, "/") ? name : sheet_ + "/" + name;
    // That name has two slashes, so it is a part, while hero/arm has one and is drawn on its
    // bone's joint instead.
    const bool isPart = std::ranges::count(fullName, '/') > 1 && !fullName.starts_with("Icon/");
    auto sprite = findSprite_(fullName);
    // A null sprite gets no entry in the list, so drawing can use the sprite of any picture
    // without a check.
    if (!sprite) return kNone;
    data_.pictures.push_back({std::move(sprite), isPart});
    return static_cast<int>(data_.pictures.size()) - 1;
  }

  const SkeletonData::SpriteFinder& findSprite_;
  SkeletonData& data_;
  std::string sheet_;
};

}  // namespace

// The data must come without bones, as the root has to get index 0. An error leaves it partly
// filled.
void ReadSkeleton(const Value& source, const SkeletonData::SpriteFinder& findSprite,
                  SkeletonData& data) {
  Reader(findSprite, data).Read(source);
}

}  // namespace moonleaf
