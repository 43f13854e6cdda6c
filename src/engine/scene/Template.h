// A tree of objects to make copies of, read from JSON. docs/formats.md describes the format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {

class Value;

class Template : public Asset {
 public:
  // Throws a ValueError for a name that it does not know.
  using AssetFinder =
      std::function<std::shared_ptr<Asset>(const ClassInfo& kind, std::string_view name)>;
  // The JSON of the template with that path.
  using SourceFinder = std::function<Value(const std::string& path)>;

  // The same JSON with every `extends` carried out.
  static Value Flatten(const Value& source, const SourceFinder& findSource);

  // Takes flat JSON. The root is named after the path's last part. A bad template is refused with
  // a ValueError that gives the path, the field and the reason.
  Template(std::string_view path, const Value& source, const AssetFinder& findAsset);

  // The pattern itself. It is in no scene, and its components are never created.
  SceneObject& Root() const { return *root_; }

  SceneObject& Instantiate(SceneObject* parent = nullptr) const { return root_->Copy(parent); }

 private:
  std::unique_ptr<SceneObject> root_;
};

}  // namespace moonleaf
