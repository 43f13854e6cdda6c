/*
 * Turns a PackedAtlas into bytes and back. Writer and Reader mirror each other: both walk lists,
 * strings and records in the same order, and share EachMember for the sprites, so the two
 * directions cannot drift apart.
 */
#include "engine/render/AtlasFormat.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace moonleaf {
namespace {

// Numbers are copied as they lie in memory, which matches the file only on such a machine.
static_assert(std::endian::native == std::endian::little);
constexpr std::string_view kSignature = "MLATLAS1";

// This order is the file's order. A new member of PackedSprite is neither written nor read until
// it is listed here.
template <class Visit>
void EachMember(auto& sprite, Visit& visit) {
  std::apply([&](auto&... member) { (visit(member), ...); },
             std::tie(sprite.name, sprite.page, sprite.x, sprite.y, sprite.width, sprite.height,
                      sprite.size, sprite.pivot, sprite.border));
}

struct Writer {
  std::string bytes{kSignature};

  template <class Numbers>
  void operator()(const Numbers& value) {
    // Fits only types made of plain numbers, such as Vec2 and Border; strings, lists and sprites
    // have overloads of their own.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void operator()(const std::string& text) {
    (*this)(static_cast<std::uint32_t>(text.size()));
    bytes += text;
  }
  void operator()(const PackedSprite& sprite) { EachMember(sprite, *this); }
  template <class T>
  void operator()(const std::vector<T>& list) {
    (*this)(static_cast<std::uint32_t>(list.size()));
    for (const T& item : list) (*this)(item);
  }
};

struct Reader {
  std::string_view rest;

  std::string_view Take(std::size_t count) {
    // Every read passes through here, so no length can lead beyond the end.
    if (count > rest.size()) throw std::runtime_error("the atlas is cut short");
    return std::exchange(rest, rest.substr(count)).substr(0, count);
  }
  std::uint32_t Length() {
    std::uint32_t length = 0;
    (*this)(length);
    return length;
  }

  template <class Numbers>
  void operator()(Numbers& value) {
    std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
  }
  void operator()(std::string& text) { text = Take(Length()); }
  void operator()(PackedSprite& sprite) { EachMember(sprite, *this); }
  template <class T>
  void operator()(std::vector<T>& list) {
    // Growing item by item lets a length that is too large end in Take's exception instead of one
    // huge allocation.
    for (auto count = Length(); count > 0; --count) (*this)(list.emplace_back());
  }
};

}  // namespace

std::string PackedAtlas::Write() const {
  Writer write;
  write(pages);
  write(sprites);
  // A member is not moved out by itself on return, so without this the bytes would be copied.
  return std::move(write.bytes);
}

PackedAtlas PackedAtlas::Read(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) throw std::runtime_error("not an atlas");
  Reader read{bytes.substr(kSignature.size())};
  PackedAtlas atlas;
  read(atlas.pages);
  read(atlas.sprites);
  return atlas;
}

}  // namespace moonleaf
