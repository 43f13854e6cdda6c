#include "engine/script/modules/SprotoWire.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/LittleEndian.h"

namespace moonleaf::sproto {
namespace {

constexpr size_t kWordSize = 2;
constexpr size_t kBlockHeaderSize = 4;
constexpr int64_t kMaxSmall = 32766;

constexpr size_t kGroupSize = 8;
constexpr uint8_t kRunMark = 0xff;
constexpr size_t kMaxRunGroups = 256;
constexpr size_t kMaxZerosInRun = 2;

size_t ZerosInGroup(std::string_view bytes, size_t group) {
  return std::ranges::count(bytes.substr(group * kGroupSize, kGroupSize), '\0');
}

// How many groups at the front travel verbatim.
size_t RunLength(std::string_view bytes) {
  if (ZerosInGroup(bytes, 0) > 0) return 0;
  const size_t limit = std::min(kMaxRunGroups, bytes.size() / kGroupSize);
  size_t groups = 1;
  while (groups < limit && ZerosInGroup(bytes, groups) <= kMaxZerosInRun) ++groups;
  return groups;
}

void AppendMasked(std::string& out, std::string_view group) {
  const size_t mask = out.size();
  out += '\0';
  for (size_t i = 0; i < kGroupSize; ++i) {
    if (group[i] == '\0') continue;
    out[mask] = static_cast<char>(out[mask] | 1 << i);
    out += group[i];
  }
}

}  // namespace

std::string_view Cursor::Take(size_t count) {
  if (count > rest_.size()) throw std::runtime_error("data is cut short");
  return std::exchange(rest_, rest_.substr(count)).substr(0, count);
}

uint64_t Cursor::TakeUnsigned(size_t width) { return ReadLittleEndian(Take(width)); }

int64_t Cursor::TakeInteger(size_t width) {
  if (width == sizeof(int32_t)) return static_cast<int32_t>(TakeUnsigned(width));
  if (width == sizeof(int64_t)) return static_cast<int64_t>(TakeUnsigned(width));
  throw std::runtime_error("an integer must have 4 or 8 bytes");
}

std::string_view Cursor::TakeBlock() { return Take(TakeUnsigned(kBlockHeaderSize)); }

void AppendBlock(std::string& out, std::string_view bytes) {
  if (!std::in_range<uint32_t>(bytes.size())) throw std::runtime_error("data is too long");
  out += LittleEndian(bytes.size(), kBlockHeaderSize);
  out += bytes;
}

size_t WidthOf(int64_t integer) {
  return std::in_range<int32_t>(integer) ? sizeof(int32_t) : sizeof(int64_t);
}

int64_t WireField::Integer() const {
  return small ? *small : Cursor(block).TakeInteger(block.size());
}

std::string_view WireField::Bytes() const {
  if (small) throw std::runtime_error("a number stands where a block belongs");
  return block;
}

StructReader::StructReader(std::string_view bytes)
    : size_(bytes.size()),
      blocks_(bytes),
      words_(blocks_.Take(blocks_.TakeUnsigned(kWordSize) * kWordSize)) {}

std::optional<WireField> StructReader::Next() {
  while (words_.Remaining() > 0) {
    const auto word = static_cast<int>(words_.TakeUnsigned(kWordSize));
    if (word == 0) return WireField{.tag = nextTag_++, .block = blocks_.TakeBlock()};
    if (word % 2 == 0) return WireField{.tag = nextTag_++, .small = word / 2 - 1};
    nextTag_ += (word + 1) / 2;
  }
  return std::nullopt;
}

void StructWriter::AddInteger(int tag, int64_t value) {
  if (value >= 0 && value <= kMaxSmall) return AddWord(tag, (value + 1) * 2);
  AddBytes(tag, LittleEndian(value, WidthOf(value)));
}

void StructWriter::AddBytes(int tag, std::string_view bytes) {
  AddWord(tag, 0);
  AppendBlock(blocks_, bytes);
}

void StructWriter::AddWord(int tag, uint64_t word) {
  if (tag > nextTag_) words_ += LittleEndian((tag - nextTag_) * 2 - 1, kWordSize);
  words_ += LittleEndian(word, kWordSize);
  nextTag_ = tag + 1;
}

std::string StructWriter::Finish() const {
  return LittleEndian(words_.size() / kWordSize, kWordSize) + words_ + blocks_;
}

std::string Pack(std::string_view bytes) {
  std::string padded(bytes);
  padded.resize((bytes.size() + kGroupSize - 1) / kGroupSize * kGroupSize);
  std::string packed;
  for (std::string_view rest = padded; !rest.empty();) {
    if (const size_t groups = RunLength(rest)) {
      packed += {static_cast<char>(kRunMark), static_cast<char>(groups - 1)};
      packed += rest.substr(0, groups * kGroupSize);
      rest.remove_prefix(groups * kGroupSize);
    } else {
      AppendMasked(packed, rest);
      rest.remove_prefix(kGroupSize);
    }
  }
  return packed;
}

std::string Unpack(std::string_view packed) {
  std::string bytes;
  for (Cursor cursor(packed); cursor.Remaining() > 0;) {
    const uint64_t mask = cursor.TakeUnsigned(1);
    if (mask == kRunMark) {
      bytes += cursor.Take((cursor.TakeUnsigned(1) + 1) * kGroupSize);
    } else {
      for (size_t i = 0; i < kGroupSize; ++i) bytes += mask >> i & 1 ? cursor.Take(1)[0] : '\0';
    }
  }
  return bytes;
}

}  // namespace moonleaf::sproto
