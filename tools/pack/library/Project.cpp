/*
 * Stores what the threads make, refusing a second maker of the same path or bundle, and turns a
 * step's exception into an entry in `errors`; `mutex_` guards these additions.
 */
#include "Project.h"

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace moonleaf::pack {

void Project::AddFile(const std::string& path, Bytes bytes) {
  const std::scoped_lock lock(mutex_);
  if (!files.emplace(path, std::move(bytes)).second) {
    throw std::runtime_error("another source also makes " + path);
  }
}

void Project::AddAsset(const std::string& source, const AssetAddress& address,
                       std::string_view kind, Bytes bytes) {
  if (Contains(address.bundle, ","))
    throw std::runtime_error("file lists allow no comma in a name");
  const std::scoped_lock lock(mutex_);
  // `try_emplace` leaves a bundle that exists untouched, so the message can name its first source.
  const auto [bundle, isNew] = bundles.try_emplace(address.bundle, source);
  if (!isNew) {
    throw std::runtime_error(
        fmt::format("{} also makes {}", bundle->second.source, address.bundle));
  }
  bundle->second.entries[fmt::format("{}.{}", address.name, kind)] = std::move(bytes);
}

void Project::Attempt(const std::string& source, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    const std::string_view text = error.what();
    // Taken only after the step has ended, because the step may call `AddFile` or `AddAsset`,
    // which lock the same mutex.
    const std::scoped_lock lock(mutex_);
    errors.push_back(text.starts_with(source) ? std::string(text)
                                              : fmt::format("{}: {}", source, text));
  }
}

}  // namespace moonleaf::pack
