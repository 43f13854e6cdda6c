// The hidden spare objects of a list: its template, and the copies made of it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace moonleaf {

class CellPool {
 public:
  using Setup = std::function<void(SceneObject&)>;

  // The pattern is the first spare. `prepare` runs once for each object, when it is first taken.
  void Open(SceneObject& pattern, Setup prepare);

  // A spare, or else a new copy; shown, unscaled and under that parent.
  SceneObject& Take(SceneObject& parent);
  // A missing object is ignored.
  void Park(Ref<SceneObject> object);

 private:
  Ref<SceneObject> pattern_;
  Setup prepare_;
  std::vector<Ref<SceneObject>> spares_;
  std::vector<Ref<SceneObject>> prepared_;
};

}  // namespace moonleaf
