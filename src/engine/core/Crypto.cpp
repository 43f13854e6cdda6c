/*
 * Wraps Nettle's digests, text encodings and DES in functions that take views and return strings
 * of bytes. Digests and decoders go through two templates that run a context through start, update
 * and finish, in that order. Des pads before it encrypts and checks the padding after it decrypts,
 * with one block transform for both directions. It builds the cipher context anew in each call, so
 * calls leave no state behind.
 */
#include "engine/core/Crypto.h"

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/hmac.h>
#include <nettle/md5.h>
#include <nettle/sha1.h>

#include <stdexcept>

namespace moonleaf {
namespace {

const uint8_t* In(std::string_view bytes) {
  // An empty view may hold a null pointer, so Nettle gets the address of a literal instead, with
  // length 0.
  return reinterpret_cast<const uint8_t*>(bytes.empty() ? "" : bytes.data());
}
uint8_t* Out(Bytes& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }

template <class Context>
Bytes Digest(std::string_view data, size_t size, auto start, auto update, auto finish) {
  Context context;
  Bytes digest(size, '\0');
  start(&context);
  update(&context, data.size(), In(data));
  finish(&context, size, Out(digest));
  return digest;
}

template <class Context>
std::optional<Bytes> Decode(std::string_view text, auto start, auto update, auto finish) {
  Context context;
  // Decoded bytes never outnumber the characters, so this is room enough for either encoding; the
  // real length is set at the end.
  Bytes data(text.size() + 1, '\0');
  size_t size = 0;
  start(&context);
  // Update fails on a character outside the alphabet, finish on text that stops midway: the hex
  // text "abc" leaves half a byte over.
  if (!update(&context, &size, Out(data), text.size(), text.data()) || !finish(&context)) {
    return std::nullopt;
  }
  data.resize(size);
  return data;
}

// Gives a DES function the exact signature that CBC calls, with an untyped context; calling it
// through a cast pointer would be undefined.
template <auto Crypt>
void CryptBlocks(const void* context, size_t size, uint8_t* to, const uint8_t* from) {
  Crypt(static_cast<const des_ctx*>(context), size, to, from);
}

}  // namespace

Bytes Md5(std::string_view data) {
  return Digest<md5_ctx>(data, MD5_DIGEST_SIZE, md5_init, md5_update, md5_digest);
}

Bytes Sha1(std::string_view data) {
  return Digest<sha1_ctx>(data, SHA1_DIGEST_SIZE, sha1_init, sha1_update, sha1_digest);
}

Bytes HmacSha1(std::string_view key, std::string_view data) {
  // The key takes the place of the plain start call, so HMAC fits the same template as the bare
  // digests.
  const auto start = [key](hmac_sha1_ctx* hmac) { hmac_sha1_set_key(hmac, key.size(), In(key)); };
  return Digest<hmac_sha1_ctx>(data, SHA1_DIGEST_SIZE, start, hmac_sha1_update, hmac_sha1_digest);
}

std::array<uint32_t, 4> Md5Steps(std::span<const char, 64> block) {
  md5_ctx start;
  md5_init(&start);
  std::array<uint32_t, 4> state = std::to_array(start.state);
  nettle_md5_compress(state.data(), reinterpret_cast<const uint8_t*>(block.data()));
  // Compressing ends by adding the start state to the result; subtracting it, modulo 2^32, leaves
  // what the steps alone produced.
  for (size_t i = 0; i < state.size(); ++i) state[i] -= start.state[i];
  return state;
}

std::string ToHex(std::string_view data) {
  std::string text(BASE16_ENCODE_LENGTH(data.size()), '\0');
  base16_encode_update(text.data(), data.size(), In(data));
  return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
  return Decode<base16_decode_ctx>(text, base16_decode_init, base16_decode_update,
                                   base16_decode_final);
}

std::string ToBase64(std::string_view data) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  base64_encode_raw(text.data(), data.size(), In(data));
  return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
  return Decode<base64_decode_ctx>(text, base64_decode_init, base64_decode_update,
                                   base64_decode_final);
}

Des::Des(Bytes key, Padding padding, std::optional<Bytes> vector)
    : key_(std::move(key)), padding_(padding), vector_(std::move(vector)) {
  if (key_.size() != kBlockSize || (vector_ && vector_->size() != kBlockSize)) {
    throw std::invalid_argument("A DES key or vector must be 8 bytes long");
  }
}

Bytes Des::Encrypt(std::string_view plain) const { return Transform(Padded(plain), true); }

std::optional<Bytes> Des::Decrypt(std::string_view cipher) const {
  // Padding is never empty, so a valid cipher text has at least one block. Unpadded relies on this
  // when it reads the last byte and the last block.
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
  return Unpadded(Transform(cipher, false));
}

Bytes Des::Padded(std::string_view plain) const {
  // From 1 to 8: 5 bytes get 3 more, and 8 bytes get a whole block, so that the padding can always
  // be told from the data.
  const size_t count = kBlockSize - plain.size() % kBlockSize;
  if (padding_ == Padding::Pkcs7) return Bytes(plain).append(count, static_cast<char>(count));
  return Bytes(plain).append(1, '\x80').append(count - 1, '\0');
}

std::optional<Bytes> Des::Unpadded(Bytes plain) const {
  // For ISO 7816 the last byte that is not zero should be the marker: at index 5 of 8 it gives a
  // count of 3. If all bytes are zero, npos wraps the count to size + 1, at least 9, which the
  // range check refuses.
  const size_t count = padding_ == Padding::Pkcs7 ? static_cast<uint8_t>(plain.back())
                                                  : plain.size() - plain.find_last_not_of('\0');
  if (count == 0 || count > kBlockSize) return std::nullopt;
  const std::string_view lastBlock = std::string_view(plain).substr(plain.size() - kBlockSize);
  // Padding the remainder again and comparing checks the marker and every filler byte at once, for
  // both schemes.
  if (Padded(lastBlock.substr(0, kBlockSize - count)) != lastBlock) return std::nullopt;
  plain.resize(plain.size() - count);
  return plain;
}

Bytes Des::Transform(std::string_view blocks, bool encrypt) const {
  des_ctx context;
  des_set_key(&context, In(key_));  // A weak key is reported, but works.
  const auto crypt = encrypt ? CryptBlocks<des_encrypt> : CryptBlocks<des_decrypt>;
  Bytes result(blocks.size(), '\0');
  // CBC overwrites the vector it is given as it goes, so it works on a copy and the next call
  // starts from the original.
  if (std::optional<Bytes> chain = vector_) {
    (encrypt ? cbc_encrypt : cbc_decrypt)(&context, crypt, kBlockSize, Out(*chain), blocks.size(),
                                          Out(result), In(blocks));
  } else {
    crypt(&context, blocks.size(), Out(result), In(blocks));
  }
  return result;
}

}  // namespace moonleaf
