// The wire format of server messages, without regard to a schema. A struct is a u16 word count, the
// words, then one block per zero word. An odd word skips tags, an even one holds a small value.
// Readers throw on data that is cut short.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moonleaf::sproto {

constexpr int kMaxTag = 32767;

// Takes items off the front of some bytes.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  size_t Remaining() const { return rest_.size(); }
  std::string_view Take(size_t count);
  uint64_t TakeUnsigned(size_t width);
  int64_t TakeInteger(size_t width);  // 4 or 8 bytes
  std::string_view TakeBlock();       // a u32 byte count, then those bytes

 private:
  std::string_view rest_;
};

void AppendBlock(std::string& out, std::string_view bytes);
size_t WidthOf(int64_t integer);

struct WireField {
  int64_t tag = 0;
  std::optional<int> small;  // the value, if its word held it
  std::string_view block;

  int64_t Integer() const;
  std::string_view Bytes() const;
};

class StructReader {
 public:
  explicit StructReader(std::string_view bytes);

  std::optional<WireField> Next();
  size_t BytesUsed() const { return size_ - blocks_.Remaining(); }

 private:
  size_t size_;
  Cursor blocks_;
  Cursor words_;
  int64_t nextTag_ = 0;
};

// Fields must be added by rising tag.
class StructWriter {
 public:
  void AddInteger(int tag, int64_t value);
  void AddBytes(int tag, std::string_view bytes);
  std::string Finish() const;

 private:
  void AddWord(int tag, uint64_t word);

  std::string words_;
  std::string blocks_;
  int nextTag_ = 0;
};

// Squeezes out zero bytes. Unpacking gives the input back, zero-padded to a multiple of 8 bytes.
std::string Pack(std::string_view bytes);
std::string Unpack(std::string_view packed);

}  // namespace moonleaf::sproto
