/*
 * Turns the JSON of an object tree into scene objects, in two separate steps. Flatten lays each
 * object's own members over those of the source it extends and gives back JSON without `extends`.
 * The constructor takes such flat JSON and reads it in two passes: Build makes the objects and
 * components and notes their keys, then Fill writes the component fields and finds referenced
 * objects by those keys. Both passes must meet the entries of a section in the same order, as Fill
 * matches them by index.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/Convert.h"
#include "engine/core/Json.h"

namespace moonleaf {
namespace {

// Makes a circle of templates end in an error instead of exhausting the stack.
constexpr int kLongestChain = 32;

// "oni#2" is named "oni".
std::string_view NameIn(std::string_view key) { return key.substr(0, key.find('#')); }

// "props/door.v2.json" gives "door". Without a slash, npos + 1 wraps round to 0 and the whole path
// is searched for the dot.
std::string_view FileName(std::string_view path) {
  const std::string_view file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.find('.'));
}

class Flattener {
 public:
  explicit Flattener(const Template::SourceFinder& findSource) : findSource_(findSource) {}

  Value Object(const Value& inherited, const Value& source, int chain) const {
    // An object with its own `extends` takes only that source as its base; what it would have
    // inherited under the same key is left aside.
    const Value base = source["extends"].IsNil() ? inherited : Base(source["extends"], chain);
    ValueMap members = base.AsMap();
    for (const ValueEntry& member : source.AsMap()) {
      const std::string& key = member.key.AsString();
      if (key == "extends") continue;
      SetMember(members, key, Within(key, [&] {
                  return key == "children" ? Children(base[key], member.value, chain)
                                           : Merged(base[key], member.value);
                }));
    }
    return Value(std::move(members));
  }

 private:
  Value Base(const Value& path, int chain) const {
    return Within("extends", [&] {
      // The outermost object has chain 0, so 32 sources may extend one another and the next one is
      // refused, circle or not. Children pass on the chain of their parent, so the depth of the
      // tree does not count.
      if (chain >= kLongestChain) throw ValueError(path.AsString() + " extends itself");
      return Object({}, findSource_(path.AsString()), chain + 1);
    });
  }

  // Merges children by key: with a and b inherited, and b and c in the source, a stays as it is, b
  // is merged and c is new. A nil source gives nil instead of the inherited children.
  Value Children(const Value& inherited, const Value& source, int chain) const {
    if (source.IsNil()) return {};
    ValueMap children = inherited.AsMap();
    for (const ValueEntry& child : source.AsMap()) {
      const std::string& key = child.key.AsString();
      SetMember(children, key, Within(key, [&] {
                  return child.value.IsNil() ? Value() : Object(inherited[key], child.value, chain);
                }));
    }
    return Value(std::move(children));
  }

  const Template::SourceFinder& findSource_;
};

}  // namespace

// Builds all objects and components first, so that fields can refer to any of them.
class TemplateReader final : Resolver {
 public:
  explicit TemplateReader(const Template::AssetFinder& findAsset) : findAsset_(findAsset) {}

  std::unique_ptr<SceneObject> Read(std::string_view name, const Value& source) {
    std::unique_ptr<SceneObject> root = Build(std::string(name), source);
    Fill(*root, source);
    return root;
  }

 private:
  // Calls visit(key, member) for each member of source[section], with errors placed below them.
  template <class Visit>
  static void ForEach(const Value& source, std::string_view section, Visit visit) {
    Within(section, [&] {
      for (const ValueEntry& entry : source[section].AsMap()) {
        Within(entry.key.AsString(), [&] { visit(entry.key.AsString(), entry.value); });
      }
    });
  }

  static void SetOwn(SceneObject& object, const std::string& key, const Value& value) {
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "layer") return object.SetLayer(Layers::Read(value));
    if (key == "tag") return object.SetTag(value.AsString());
    if (key == "position") return object.SetLocalPosition(FromValue<Vec2>(value));
    if (key == "rotation") return object.SetLocalRotation(FromValue<float>(value));
    if (key == "scale") return object.SetLocalScale(FromValue<Vec2>(value));
    // Components and children are passed over here because Build handles them itself. A leftover
    // `extends` ends in this error, so the source has to be flat.
    if (key != "components" && key != "children") throw ValueError("objects have no such member");
  }

  // An unknown name, a class that is no component and one that cannot be created all get the same
  // error. The IsA test is what makes the cast below valid.
  static std::unique_ptr<Component> MakeComponent(std::string_view className) {
    const ClassInfo* type = ClassInfo::Find(className);
    auto made = type && type->IsA(ClassOf<Component>()) ? type->Create() : nullptr;
    if (!made) throw ValueError("there is no such component");
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
  }

  std::unique_ptr<SceneObject> Build(const std::string& key, const Value& source) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::string(NameIn(key))));
    // The key keeps its "#2", which the object's name loses, so references can tell siblings of
    // the same name apart.
    keys_[object.get()] = key;
    for (const ValueEntry& member : source.AsMap()) {
      Within(member.key.AsString(), [&] { SetOwn(*object, member.key.AsString(), member.value); });
    }
    ForEach(source, "components", [&](const std::string& componentKey, const Value&) {
      keys_[&object->Attach(MakeComponent(NameIn(componentKey)))] = componentKey;
    });
    ForEach(source, "children", [&](const std::string& childKey, const Value& child) {
      object->Adopt(Build(childKey, child));
    });
    return object;
  }

  void Fill(SceneObject& object, const Value& source) {
    // The children's calls overwrite the holder, so an object's components must be filled before
    // its children.
    holder_ = &object;
    // The index counts along with the entries, since Build attached one component for each of them
    // in this order.
    ForEach(source, "components", [&, index = 0](const std::string&, const Value& fields) mutable {
      Described& component = object.ComponentAt(index++);
      component.Class().WriteFields(&component, fields, this);
    });
    ForEach(source, "children", [&, index = 0](const std::string&, const Value& child) mutable {
      Fill(object.Child(index++), child);
    });
  }

  SceneObject* Step(SceneObject& from, std::string_view key) const {
    if (key.empty() || key == ".") return &from;
    if (key == "..") return from.Parent();
    for (SceneObject* child : from.Children()) {
      if (keys_.at(child) == key) return child;
    }
    return nullptr;
  }

  // For "door/lock" this steps to the child "door" and then follows "lock" from there. The first
  // missing step ends the search with null.
  SceneObject* Follow(SceneObject& from, std::string_view path) const {
    const std::size_t slash = path.find('/');
    SceneObject* next = Step(from, path.substr(0, slash));
    return next && slash != std::string_view::npos ? Follow(*next, path.substr(slash + 1)) : next;
  }

  Object* Pick(SceneObject& object, std::string_view componentKey,
               const std::function<bool(Object&)>& fits) const {
    // Without a component key the object itself is tried before its components, and the first that
    // fits wins.
    if (componentKey.empty() && fits(object)) return &object;
    for (Component* component : object.GetAll<Component>()) {
      const bool named = componentKey.empty() || keys_.at(component) == componentKey;
      if (named && fits(*component)) return component;
    }
    return nullptr;
  }

  Object& FindObject(std::string_view reference,
                     const std::function<bool(Object&)>& fits) const override {
    const std::string_view path = reference.substr(0, reference.find(':'));
    // "door:Hinge" splits into "door" and "Hinge". Without a colon the path is the whole
    // reference, and the limit keeps substr within it: for "door" it starts at 4, not 5, and
    // yields an empty key.
    const std::string_view componentKey =
        reference.substr(std::min(path.size() + 1, reference.size()));
    // Tries the path from the holder, then from each parent up to the root, so the nearest match
    // wins. An object of the wrong kind does not end the search. A path that begins with a dot is
    // tied to the holder and gets only the first try.
    for (SceneObject* scope = holder_; scope; scope = scope->Parent()) {
      SceneObject* object = Follow(*scope, path);
      if (Object* found = object ? Pick(*object, componentKey, fits) : nullptr) return *found;
      if (path.starts_with('.')) break;
    }
    throw ValueError(fmt::format("nothing of the right kind is at \"{}\"", reference));
  }

  std::shared_ptr<Asset> FindAsset(const ClassInfo& kind, std::string_view name) const override {
    if (name.empty()) return nullptr;
    if (!findAsset_) throw ValueError(fmt::format("there is no {} \"{}\"", kind.Name(), name));
    return findAsset_(kind, name);
  }

  const Template::AssetFinder& findAsset_;
  std::unordered_map<const Object*, std::string> keys_;
  SceneObject* holder_ = nullptr;
};

Value Template::Flatten(const Value& source, const SourceFinder& findSource) {
  return Flattener(findSource).Object({}, source, 0);
}

Template::Template(std::string_view path, const Value& source, const AssetFinder& findAsset)
    : Asset(std::string(FileName(path))) {
  try {
    root_ = TemplateReader(findAsset).Read(Name(), source);
  } catch (const ValueError& error) {
    throw ValueError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace moonleaf
