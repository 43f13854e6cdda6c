#include "engine/assets/Archive.h"

#include <fmt/format.h>
#include <zip.h>

namespace moonleaf {
namespace {

// No entry of ours comes near it, so a larger size is damage.
constexpr zip_uint64_t kMaxEntrySize = 256 << 20;

template <auto Free>
struct Freeing {
  void operator()(auto* pointer) const { Free(pointer); }
};
using Source = std::unique_ptr<zip_source_t, Freeing<zip_source_free>>;

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw std::runtime_error(fmt::format("{}: {}", name, reason));
}

// The archive takes a share in the source.
zip_t* Open(const Source& source, int flags, std::string_view name) {
  if (!source) Fail(name, "cannot be opened");
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(source.get(), flags, &error);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) Fail(name, reason);
  zip_source_keep(source.get());
  return archive;
}

Source InMemory(std::string_view bytes) {
  return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

bool Add(zip_t* archive, const std::string& name, const Bytes& content, int method) {
  Source source = InMemory(content);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) return false;
  source.release();
  // Zip keeps local time, so this is the same stamp in every time zone.
  std::tm stamp{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return zip_set_file_compression(archive, index, method, 0) == 0 &&
         zip_file_set_mtime(archive, index, std::mktime(&stamp), 0) == 0;
}

Bytes ContentOf(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) return {};
  Bytes bytes(stat.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

Bytes Archive::Build(const Entries& entries, Compression compression) {
  // libzip writes nothing for no entries; an empty archive is its end record alone.
  if (entries.empty()) return Bytes("PK\5\6").append(18, '\0');
  const Source target = InMemory({});
  zip_t* archive = Open(target, ZIP_TRUNCATE, "A new archive");
  const int method = compression == Compression::None ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  const auto add = [&](const auto& entry) {
    return Add(archive, entry.first, entry.second, method);
  };
  if (!std::ranges::all_of(entries, add) || zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    Fail("A new archive", reason);
  }
  return ContentOf(target.get());
}

Archive::Archive(const Path& file) : name_(file.string()) {
  zip_ = Open(Source(zip_source_file_create(file.c_str(), 0, -1, nullptr)), ZIP_RDONLY, name_);
  ListEntries();
}

Archive::Archive(std::string name, Bytes bytes)
    : name_(std::move(name)), memory_(std::move(bytes)) {
  if (memory_.empty()) Fail(name_, "Not a zip archive");
  zip_ = Open(InMemory(memory_), ZIP_RDONLY, name_);
  ListEntries();
}

Archive::~Archive() { zip_discard(zip_); }

void Archive::ListEntries() {
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip_, 0); ++i) {
    const char* name = zip_get_name(zip_, i, 0);
    if (name && !std::string_view(name).ends_with('/')) entryNames_.emplace_back(name);
  }
}

Bytes Archive::Read(const std::string& entry) const {
  const std::scoped_lock lock(mutex_);
  const std::string where = fmt::format("{}, entry {}", name_, entry);
  zip_stat_t stat;
  if (zip_stat(zip_, entry.c_str(), 0, &stat) != 0) Fail(where, zip_strerror(zip_));
  if (stat.size > kMaxEntrySize) Fail(where, "too large");
  const std::unique_ptr<zip_file_t, Freeing<zip_fclose>> file(zip_fopen_index(zip_, stat.index, 0));
  if (!file) Fail(where, zip_strerror(zip_));

  // The checksum is compared only on reading past the end.
  Bytes bytes(stat.size, '\0');
  char beyond;
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    Fail(where, "damaged");
  }
  return bytes;
}

}  // namespace moonleaf
