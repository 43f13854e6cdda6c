// Digests, text encodings of bytes, and the DES cipher. Digests are raw bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace moonleaf {

Bytes Md5(std::string_view data);
Bytes Sha1(std::string_view data);
Bytes HmacSha1(std::string_view key, std::string_view data);
// The four state words after MD5's 64 steps over one 64-byte block, the start state not added back.
std::array<uint32_t, 4> Md5Steps(std::span<const char, 64> block);

// Writes lower case and reads either.
std::string ToHex(std::string_view data);
std::optional<Bytes> FromHex(std::string_view text);

// The "+/" alphabet with "=" padding. Reading skips white space and is otherwise strict.
std::string ToBase64(std::string_view data);
std::optional<Bytes> FromBase64(std::string_view text);

// DES hides data from the curious and protects nothing. Padding always adds 1 to 8 bytes.
class Des {
 public:
  static constexpr size_t kBlockSize = 8;

  enum class Padding {
    Iso7816,  // 0x80, then zeros
    Pkcs7,    // n bytes of value n
  };

  // With an initialisation vector the mode is CBC, without one ECB. Throws std::invalid_argument
  // unless the key, and the vector if any, are one block long.
  Des(Bytes key, Padding padding, std::optional<Bytes> vector = std::nullopt);

  Bytes Encrypt(std::string_view plain) const;
  // Nothing when the length or the padding is wrong.
  std::optional<Bytes> Decrypt(std::string_view cipher) const;

 private:
  Bytes Padded(std::string_view plain) const;
  std::optional<Bytes> Unpadded(Bytes plain) const;
  Bytes Transform(std::string_view blocks, bool encrypt) const;

  Bytes key_;
  Padding padding_;
  std::optional<Bytes> vector_;
};

}  // namespace moonleaf
