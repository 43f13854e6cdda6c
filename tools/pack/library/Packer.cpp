#include "Packer.h"

#include <fmt/format.h>

#include "Audit.h"
#include "Linker.h"
#include "Release.h"
#include "kinds/Kinds.h"

namespace moonleaf::pack {
namespace {

// Changes with all that the output depends on. That includes this program, since the classes that
// templates are checked against are compiled into it.
std::string StampOf(const Options& options, const Sources& sources) {
  const auto built = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count();
  return ToHex(Sha1(fmt::format("{} {} {} {}", sources.Digest(sources.Under("")), built,
                                options.keyText, options.vectorText)));
}

Report PackOrThrow(const Options& options) {
  const Sources sources(options.source);
  const std::string stamp = StampOf(options, sources);
  const bool wantsServer = !options.cdn.empty();
  if (Tree::IsCurrent(options.out, stamp) && !wantsServer) return {};

  Cache cache(options.cache.empty() ? options.out / ".pack/cache" : options.cache);
  Project project(options, sources, cache);
  PackSources(project);
  if (options.isGame && project.errors.empty()) project.errors = Audit(sources);
  // With a source missing, linking would only blame those that refer to it.
  const LinkedBundles linked = project.errors.empty() ? Link(project) : LinkedBundles{};
  Report report{.errors = project.errors, .rendered = cache.Misses()};
  std::ranges::sort(report.errors);
  if (!report.errors.empty()) return report;

  const Release release(project.files, linked.bundles, linked.manifest);
  report.written = release.game.WriteTo(options.out, stamp);
  if (wantsServer) report.written += release.server.WriteTo(options.cdn, stamp);
  cache.Prune();
  return report;
}

}  // namespace

Report Pack(const Options& options) {
  try {
    return PackOrThrow(options);
  } catch (const std::exception& error) {
    return {.errors = {error.what()}};
  }
}

}  // namespace moonleaf::pack
