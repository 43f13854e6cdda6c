// Rooms drawn in Tiled become templates: the map extends its theme, and each object nests the
// template that its class names. docs/formats.md describes the format.

#include <fmt/format.h>

#include "engine/core/Convert.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "kinds/Kinds.h"
#include "kinds/Variables.h"

namespace moonleaf::pack {
namespace {

constexpr std::string_view kPieces = "Map/_pieces/";
constexpr std::string_view kWaves = "bio/MonsterParent/";
constexpr float kFootGap = 0.02f;

Value Member(std::string_view key, Value value) { return Value(ValueMap{{key, std::move(value)}}); }

// What to merge into an object to change the one at `path` below it.
Value Below(std::string_view path, Value change) {
  // Wraps from the innermost key outwards: "a/b" gives children, a, children, b and then the
  // change. An empty path gives the change itself.
  const std::vector<std::string> keys = Split(path, '/', EmptyPieces::Drop);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    change = Member("children", Member(*key, change));
  }
  return change;
}

// An empty path gives the object itself. Callers test the result for nil to learn whether the path
// exists.
Value ObjectAt(Value object, std::string_view path) {
  for (const std::string& key : Split(path, '/', EmptyPieces::Drop))
    object = object["children"][key];
  return object;
}

Vec2 Pair(const Value& source, std::string_view x, std::string_view y) {
  return {Within(x, [&] { return source[x].AsFloat(); }),
          Within(y, [&] { return source[y].AsFloat(); })};
}

// Tiled has no lists, so a text in brackets is JSON; and it puts a colour's alpha first.
Value PropertyValue(const Value& property) {
  const Value value = property["value"];
  if (!value.IsString()) return value;
  const std::string& text = value.AsString();
  // Nine characters are "#" and four pairs of digits, so "#80ff0000" becomes "#ff000080". A
  // shorter colour has no alpha and passes as it is.
  if (property["type"] == "color" && text.size() == 9)
    return "#" + text.substr(3) + text.substr(1, 2);
  return text.starts_with('[') || text.starts_with('{') ? ParseJson(text) : value;
}

Value PropertiesOf(const Value& source) {
  ValueMap properties;
  for (const Value& property : source["properties"].AsList()) {
    const std::string name = property["name"].AsString();
    SetMember(properties, name, Within(name, [&] { return PropertyValue(property); }));
  }
  return Value(std::move(properties));
}

// The change that a property such as "glow:SpriteRenderer.color" or "active" asks for; nil for a
// property of another kind.
Value ChangeBy(std::string_view name, const Value& value) {
  // Without a colon the path is empty and the whole name is the member, because npos + 1 wraps to
  // 0. "glow:SpriteRenderer.color" splits into the child "glow", the component "SpriteRenderer"
  // and its field "color".
  const std::size_t colon = name.find(':');
  const std::string_view path = colon == name.npos ? "" : name.substr(0, colon);
  const std::string_view member = name.substr(colon + 1);
  if (const std::size_t dot = member.find('.'); dot != member.npos) {
    const Value field = Member(member.substr(dot + 1), value);
    return Below(path, Member("components", Member(member.substr(0, dot), field)));
  }
  if (member == "flip")
    return Below(path, Member("scale", ToValue(Vec2(value.AsBool() ? -1 : 1, 1))));
  if (member == "active" || member == "tag" || member == "scale")
    return Below(path, Member(member, value));
  return {};
}

// The sides are relative to the centre: a size of 4 by 2 has left -2, right 2, bottom -1 and top
// 1.
Value Measures(Vec2 size) {
  return Value(ValueMap{{"width", size.x},
                        {"height", size.y},
                        {"left", -size.x / 2},
                        {"right", size.x / 2},
                        {"bottom", -size.y / 2},
                        {"top", size.y / 2}});
}

// From the foot of an object's box, if it has one, to its origin.
Vec2 AboveFoot(const Value& object) {
  const Value box = object["components"]["BoxCollider"];
  if (box["size"].IsNil()) return {};
  const float offset = box["offset"].IsNil() ? 0 : FromValue<Vec2>(box["offset"]).y;
  // A box 1 high with an offset of 0.25 has its foot 0.25 below the origin, so the result is 0.27
  // up with the gap.
  return kUp * (FromValue<Vec2>(box["size"]).y / 2 - offset + kFootGap);
}

// Builds the whole room in its constructor. The theme is nested first, since it supplies the
// variables that objects see, and then each layer's objects are merged into room_ in the order of
// the map.
class RoomBuilder {
 public:
  RoomBuilder(const Sources& sources, const Value& map)
      : sources_(sources),
        size_(Pair(map, "width", "height") * Pair(map, "tilewidth", "tileheight") /
              kPixelsPerUnit) {
    const Value properties = PropertiesOf(map);
    const Value theme = properties["extends"];
    if (!theme.IsString()) throw ValueError("the map needs a property \"extends\"");
    // "extends" is neither a change nor a variable, so Nest would reject it if it stayed among the
    // properties.
    const Nested room = Nest(theme.AsString(), size_, Merged(properties, Member("extends", {})));
    room_ = room.object;
    shared_ = room.variables;
    for (const Value& layer : map["layers"].AsList()) {
      const std::string name = layer["name"].AsString();
      Within(name, [&] { AddLayer(name, layer); });
    }
  }

  const Value& Room() const { return room_; }

 private:
  // A template with its variables filled in, and their values.
  struct Nested {
    Value object;
    Value variables;
  };

  // Properties either change the object or set a variable that already exists; any other name is
  // an error, which catches misspellings.
  Nested Nest(const std::string& path, Vec2 size, const Value& properties,
              const Value& given = {}) const {
    const Value pattern = FlatTemplate(sources_, Member("extends", path));
    Value variables;
    // Later entries win: a template's own defaults override the map's variables, and the object's
    // measures override the room's. For the room itself shared_ is still nil and is skipped.
    for (const Value& more : {shared_, pattern["variables"], Measures(size), given}) {
      if (!more.IsNil()) variables = Merged(variables, more);
    }
    ValueList changes{Member("variables", {})};
    for (const auto& [key, value] : properties.AsMap()) {
      const std::string& name = key.AsString();
      if (const Value change = ChangeBy(name, value); !change.IsNil()) {
        changes.push_back(change);
      } else if (variables[name].IsNil()) {
        throw ValueError(fmt::format("{} has no variable \"{}\"", path, name));
      } else {
        variables = Merged(variables, Member(name, value));
      }
    }
    // Placeholders are filled only after the changes are merged, so the text of a property may use
    // variables too.
    Value object = pattern;
    for (const Value& change : changes) object = Merged(object, change);
    return {WithVariables(object, variables), variables};
  }

  void AddLayer(const std::string& name, const Value& layer) {
    // A layer's name is the path of the parent for its objects, except for "characters" and names
    // that start with "wave".
    if (layer["type"] != "objectgroup") throw ValueError("only object layers are understood");
    std::string parent = name;
    if (name == "characters") parent = "bio/PlayerParent";
    if (name.starts_with("wave")) parent = AddWave(name);
    for (const Value& object : layer["objects"].AsList()) {
      Within("object " + object["id"].ToString(), [&] { AddObject(parent, object); });
    }
  }

  // Gives the path of its group.
  std::string AddWave(const std::string& name) {
    const std::string path = std::string(kWaves) + name;
    // This also fires when the theme already has a group at this path.
    if (!ObjectAt(room_, path).IsNil()) throw ValueError("two waves have this name");
    waves_.push_back(path);
    // The empty map makes the group exist even if its layer holds no objects.
    room_ = Merged(room_, Below(path, Value(ValueMap())));
    // Merges the full list of paths so far, in the order of the layers.
    room_ = Merged(room_, ChangeBy("bio:BioWave.wave", Value(waves_)));
    return path;
  }

  void AddObject(const std::string& layerPath, const Value& source) {
    const std::string type = source[source["class"].IsNil() ? "type" : "class"].AsString();
    const bool isPoint = source["point"].AsBool();
    const Vec2 size = isPoint ? Vec2() : Pair(source, "width", "height") / kPixelsPerUnit;
    const bool isNamed = !source["name"].IsNil() && source["name"] != "";
    // A type without a slash is a piece, so "torch" means "Map/_pieces/torch". The object's name
    // goes in as a variable, which lets a template use it and a property override it.
    const Nested nested =
        Nest(Contains(type, "/") ? type : std::string(kPieces) + type, size, PropertiesOf(source),
             isNamed ? Member("name", source["name"]) : Value());

    // Tiled's y points down, and it turns a rectangle clockwise about its top left corner.
    const Vec2 flipY{1, -1};
    // The sign changes because a positive angle is clockwise in Tiled and anticlockwise here.
    const float rotation = source["rotation"].IsNil() ? 0 : -source["rotation"].AsFloat();
    // Moves the origin from the room's top left to its centre. In a room of 20 by 10 units, a
    // corner at (2, 1) becomes (-8, 4).
    const Vec2 corner = (Pair(source, "x", "y") / kPixelsPerUnit - size_ / 2.0f) * flipY;
    // A point marks where the object's foot stands, while a rectangle's origin is its centre. For
    // 4 by 2 units that is (2, -1) from the corner, and it must turn with the rectangle because
    // the corner is the pivot.
    const Vec2 toOrigin = isPoint ? AboveFoot(nested.object) : size / 2.0f * flipY;
    const Value place(ValueMap{{"position", ToValue(corner + Rotated(toOrigin, rotation))},
                               {"rotation", rotation}});

    const Value name = nested.variables["name"];
    const Value parent = nested.variables["parent"];
    // A "parent" variable overrides the layer's path. Without a name, the key is the last part of
    // the type, so "bio/Oni" gives "Oni". The place is merged last and so replaces any position in
    // the template.
    Adopt(parent.IsNil() ? layerPath : parent.AsString(),
          name.IsNil() ? type.substr(type.rfind('/') + 1) : name.AsString(),
          Merged(nested.object, place));
  }

  // Namesakes get the keys "oni", "oni#2" and so on.
  void Adopt(const std::string& parent, const std::string& name, const Value& object) {
    const Value siblings = ObjectAt(room_, parent)["children"];
    std::string key = name;
    // Merging under a key in use would blend two objects into one, so this counts up to the first
    // free key.
    for (int n = 2; !siblings[key].IsNil(); ++n) key = fmt::format("{}#{}", name, n);
    room_ = Merged(room_, Below(parent + "/" + key, object));
  }

  // Held by reference, so the sources must outlive the builder.
  const Sources& sources_;
  const Vec2 size_;
  Value shared_;  // the map's variables, which every object sees
  Value room_;
  ValueList waves_;
};

}  // namespace

// Errors in the map surface while the builder is constructed, before any asset is added.
// "Map/den.tmj" is added under the address of "Map/den.prefab".
void PackMap(Project& project, const std::string& path) {
  const RoomBuilder builder(project.sources, ParseJson(project.sources.Read(path)));
  const std::string asset = std::string(WithoutSuffix(path, ".tmj")) + ".prefab";
  project.AddAsset(path, AssetAddress::OfPath(asset), "template", ToJson(builder.Room()));
}

}  // namespace moonleaf::pack
