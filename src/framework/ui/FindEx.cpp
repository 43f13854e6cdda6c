/*
 * Finds objects by a path of names. FindChild deals with the special cases and the logging,
 * FindPath takes the path one name at a time, and FindChildDirect searches the tree below the last
 * object found. The search does not go back: if "b" is not below the first "a" found, "a/b" fails,
 * even if another "a" has one.
 */
#include "framework/ui/FindEx.h"

#include "framework/log/Log.h"

namespace moonleaf {
namespace {

SceneObject* FindPath(SceneObject& start, std::string_view path, bool activeOnly) {
  const std::size_t slash = path.find('/');
  SceneObject* found = FindEx::FindChildDirect(start, path.substr(0, slash), activeOnly);
  if (!found || slash == std::string_view::npos) return found;
  return FindPath(*found, path.substr(slash + 1), activeOnly);
}

}  // namespace

SceneObject* FindEx::FindChild(Ref<SceneObject> start, std::string_view id, bool check_visible,
                               bool raise_error) {
  if (!start) {
    if (raise_error) Log::Error("FindChild faild. go is null!");
    return nullptr;
  }
  // These cases give null without a log entry, even with raise_error set.
  if (id.empty() || (check_visible && !start->Active())) return nullptr;
  if (id == ".") return start.Get();
  SceneObject* found = FindPath(*start, id, check_visible);
  if (!found && raise_error) {
    Log::Error(Contains(id, "/") ? "FindChild failed, id:{0} ,parent={1}"
                                 : "FindChild failed, id:{0},parent={1}",
               id, start->Name());
  }
  return found;
}

SceneObject* FindEx::FindChildDirect(const SceneObject& node, std::string_view id,
                                     bool check_visible) {
  const auto counts = [=](const SceneObject* object) { return !check_visible || object->Active(); };
  // The vector serves as the queue and grows during the loop, so it is walked by index; an
  // iterator would not survive the growth.
  std::vector<const SceneObject*> queue{&node};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const std::vector<SceneObject*> children = queue[next]->Children();
    const auto named = std::ranges::find(children, id, &SceneObject::Name);
    if (named != children.end() && counts(*named)) return *named;
    // With check_visible, an inactive object is not queued, which hides everything below it as
    // well.
    std::ranges::copy_if(children, std::back_inserter(queue), counts);
  }
  return nullptr;
}

void FindEx::ReportLack(const SceneObject& node, const ClassInfo& type) {
  Log::Error("FindChild<T> faild. {0} Not Have Component:{1}", node.Name(), type.Name());
}

}  // namespace moonleaf
