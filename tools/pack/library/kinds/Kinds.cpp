/*
 * Sorts the sources into jobs by the first fitting row of kKinds, then packs the jobs in parallel.
 * Attempt wraps both the sorting and the packing of each source. The list of jobs is finished
 * before the first one is queued.
 */
#include "kinds/Kinds.h"

#include "engine/core/ThreadPool.h"

namespace moonleaf::pack {
namespace {

struct Kind {
  std::string_view prefix;
  std::string_view suffix;
  void (*pack)(Project&, const std::string&);
  // The source is not the file but the folder, right below the prefix, that holds it.
  bool byFolder = false;
};

// The first row that fits a file counts.
constexpr Kind kKinds[] = {
    {"Art/", ".svg", PackAtlas, true},  {"", ".svg", PackIcon},
    {"", ".sox", PackRecipe},           {"", ".abc", PackTune},
    {"", ".prefab.json", PackTemplate}, {"", ".scene.json", PackScene},
    {"Map/", ".tmj", PackMap},          {"Skeleton/", ".skeleton.json", PackSkeleton},
    {"Setting/", ".csv", PackTable},    {"", ".lua", PackScript},
    {"", ".txt", PackPlainFile},        {"", ".proto", PackPlainFile},
};

const Kind& KindOf(std::string_view path) {
  for (const Kind& kind : kKinds) {
    if (path.starts_with(kind.prefix) && path.ends_with(kind.suffix)) return kind;
  }
  throw std::runtime_error("not a kind of source that the packer knows");
}

}  // namespace

void PackSources(Project& project) {
  // The key merges the files of one folder into a single job, so an atlas is packed once, however
  // many sprites it has.
  std::map<std::string, const Kind*> jobs;
  for (const std::string& path : project.sources.Under("")) {
    if (Sources::IsHelper(path) || path.ends_with(".md")) continue;
    project.Attempt(path, [&] {
      const Kind& kind = KindOf(path);
      // The search starts behind the prefix: for "Art/ui/a.svg" it finds the slash after "ui", and
      // the job is "Art/ui".
      jobs[kind.byFolder ? path.substr(0, path.find('/', kind.prefix.size())) : path] = &kind;
    });
  }
  ThreadPool pool;
  for (const auto& job : jobs) {
    // The task holds references into `jobs`, so the map must neither change nor go away before the
    // pool is idle. The pack functions share one Project across threads.
    pool.Queue([&] { project.Attempt(job.first, [&] { job.second->pack(project, job.first); }); });
  }
  pool.WaitUntilIdle();
}

}  // namespace moonleaf::pack
