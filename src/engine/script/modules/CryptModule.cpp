// The module "crypt": what a log-in handshake needs. Keys are 8 bytes, read as little-endian.
#include <algorithm>
#include <random>

#include "engine/core/Crypto.h"
#include "engine/core/LittleEndian.h"
#include "engine/script/LuaApi.h"
#include "engine/script/modules/Modules.h"

namespace moonleaf::lua {
namespace {

constexpr size_t kKeySize = 8;
constexpr size_t kHalfKey = 4;
constexpr uint64_t kPrime = 0xffff'ffff'ffff'ffc5;  // 2^64 - 59
constexpr uint64_t kGenerator = 5;

// The numbers by which scripts choose a padding.
constexpr lua_Integer kIso7816 = 0;
constexpr lua_Integer kPkcs7 = 1;

Bytes CheckKey(lua_State* L, int index) {
  const std::string_view key = CheckBytes(L, index);
  luaL_argcheck(L, key.size() == kKeySize, index, "must be 8 bytes");
  return Bytes(key);
}

uint64_t CheckNonZeroKey(lua_State* L, int index) {
  const uint64_t key = ReadLittleEndian(CheckKey(L, index));
  // As an exponent, zero gives 1 for every base, and as a base it gives 0 whatever the other key
  // is.
  luaL_argcheck(L, key != 0, index, "must not be zero");
  return key;
}

Des CheckCipher(lua_State* L) {
  // A missing or nil third argument means kIso7816; a number other than the two known ones is an
  // error.
  const lua_Integer padding = luaL_optinteger(L, 3, kIso7816);
  luaL_argcheck(L, padding == kIso7816 || padding == kPkcs7, 3, "no such padding");
  return {CheckKey(L, 1), padding == kPkcs7 ? Des::Padding::Pkcs7 : Des::Padding::Iso7816};
}

int ReturnDecoded(lua_State* L, const std::optional<Bytes>& bytes, const char* complaint) {
  return bytes ? ReturnBytes(L, *bytes) : luaL_error(L, "%s", complaint);
}

Bytes Joined(uint32_t low, uint32_t high) {
  // The low half comes first: Joined(1, 2) is 01 00 00 00 02 00 00 00.
  return LittleEndian(low, kHalfKey) + LittleEndian(high, kHalfKey);
}

Bytes HashToKey(std::string_view text) {
  // Two running hashes over the same bytes, one for each half of the key, both wrapping at 2^32.
  // Bytes count as unsigned, since a negative char would change the sums. For "a" (97) the first
  // becomes 33 * 5381 + 97 = 177670. An empty text gives the two starting numbers.
  uint32_t a = 5381;
  uint32_t b = 1315423911;
  for (const uint8_t byte : text) {
    a = 33 * a + byte;
    b ^= 32 * b + byte + (b >> 2);
  }
  return Joined(a, b);
}

Bytes Mix(const Bytes& x, const Bytes& y) {
  const auto swapped = [](const Bytes& key) {
    return key.substr(kHalfKey) + key.substr(0, kHalfKey);
  };
  // Two keys of 8 bytes, each with its halves swapped, make 16 bytes, which fill the block of 64
  // four times over. The order of x and y matters to the result.
  const Bytes quarter = swapped(x) + swapped(y);
  std::array<char, 64> block;
  for (size_t i = 0; i < block.size(); ++i) block[i] = quarter[i % quarter.size()];
  const auto [a, b, c, d] = Md5Steps(block);
  return Joined(c ^ d, a ^ b);
}

Bytes Xored(std::string_view text, std::string_view mask) {
  Bytes result(text);
  // The mask must not be empty, or the remainder would divide by zero. The same mask applied twice
  // gives the text back.
  for (size_t i = 0; i < result.size(); ++i) result[i] ^= mask[i % mask.size()];
  return result;
}

Bytes PowerModPrime(__uint128_t base, uint64_t exponent) {
  // Squares and multiplies. The factors stay below 2^64, so each product fits into 128 bits. For
  // 5^6: 6 is even and the base becomes 25; 3 is odd, so the result is 25 and the base 625; 1 is
  // odd, so the result is 25 * 625 = 15625.
  __uint128_t result = 1;
  for (; exponent > 0; exponent /= 2, base = base * base % kPrime) {
    if (exponent % 2 == 1) result = result * base % kPrime;
  }
  return LittleEndian(static_cast<uint64_t>(result), kKeySize);
}

// A key must not follow from the game's seed, so it comes from the system.
int RandomKey(lua_State* L) {
  std::random_device entropy;
  // The range starts at 1, because dhexchange and dhsecret refuse a zero key.
  return ReturnBytes(L,
                     LittleEndian(std::uniform_int_distribution<uint64_t>(1)(entropy), kKeySize));
}

int HashKey(lua_State* L) { return ReturnBytes(L, HashToKey(CheckBytes(L, 1))); }

int DesEncode(lua_State* L) { return ReturnBytes(L, CheckCipher(L).Encrypt(CheckBytes(L, 2))); }

int DesDecode(lua_State* L) {
  return ReturnDecoded(L, CheckCipher(L).Decrypt(CheckBytes(L, 2)), "invalid cipher text");
}

int DhExchange(lua_State* L) {
  return ReturnBytes(L, PowerModPrime(kGenerator, CheckNonZeroKey(L, 1)));
}

int DhSecret(lua_State* L) {
  // Both sides reach the same number. With private keys 2 and 3 they send 5^2 = 25 and 5^3 = 125,
  // and 125^2 = 25^3 = 15625.
  return ReturnBytes(L, PowerModPrime(CheckNonZeroKey(L, 1), CheckNonZeroKey(L, 2)));
}

int Hmac64(lua_State* L) { return ReturnBytes(L, Mix(CheckKey(L, 1), CheckKey(L, 2))); }

int Hmac64Md5(lua_State* L) {
  const Bytes both = CheckKey(L, 1) + CheckKey(L, 2);
  const Bytes digest = Md5(both + both + both);
  // The two halves of the 16-byte digest are folded into 8 bytes.
  return ReturnBytes(L, Xored(digest.substr(0, kKeySize), digest.substr(kKeySize)));
}

int HmacHash(lua_State* L) {
  // Scripts pass the key first and the text second, but Mix takes the text's hash first.
  return ReturnBytes(L, Mix(HashToKey(CheckBytes(L, 2)), CheckKey(L, 1)));
}

int Sha1Digest(lua_State* L) { return ReturnBytes(L, Sha1(CheckBytes(L, 1))); }

int HmacSha1Digest(lua_State* L) {
  return ReturnBytes(L, HmacSha1(CheckBytes(L, 1), CheckBytes(L, 2)));
}

int HexEncode(lua_State* L) { return ReturnBytes(L, ToHex(CheckBytes(L, 1))); }

int HexDecode(lua_State* L) {
  const std::string_view text = CheckBytes(L, 1);
  // One upper-case digit is enough to refuse the text: "4a" can be decoded, "4A" is an error.
  const bool isLowerCase = text.find_first_of("ABCDEF") == std::string_view::npos;
  return ReturnDecoded(L, isLowerCase ? FromHex(text) : std::nullopt, "invalid hexadecimal text");
}

int Base64Encode(lua_State* L) { return ReturnBytes(L, ToBase64(CheckBytes(L, 1))); }

int Base64Decode(lua_State* L) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  constexpr size_t kGroupSize = 4;
  std::string text(CheckBytes(L, 1));
  // Line breaks and other foreign characters are dropped, and missing padding is added below, so
  // "QQ" becomes "QQ==".
  std::erase_if(text, [&](char c) { return kAlphabet.find(c) == std::string_view::npos; });
  while (text.size() % kGroupSize != 0) text += '=';
  // A single character left over holds 6 bits, too few for a byte. "QUJDQ" is padded to "QUJDQ==="
  // and refused.
  const bool isWhole = !text.ends_with("===");
  return ReturnDecoded(L, isWhole ? FromBase64(text) : std::nullopt, "invalid Base64 text");
}

int XorString(lua_State* L) {
  const std::string_view mask = CheckBytes(L, 2);
  luaL_argcheck(L, !mask.empty(), 2, "must not be empty");
  return ReturnBytes(L, Xored(CheckBytes(L, 1), mask));
}

constexpr luaL_Reg kFunctions[] = {
    {"randomkey", Native<RandomKey>},
    {"hashkey", Native<HashKey>},
    {"desencode", Native<DesEncode>},
    {"desdecode", Native<DesDecode>},
    {"dhexchange", Native<DhExchange>},
    {"dhsecret", Native<DhSecret>},
    {"hmac64", Native<Hmac64>},
    {"hmac64_md5", Native<Hmac64Md5>},
    {"hmac_hash", Native<HmacHash>},
    {"sha1", Native<Sha1Digest>},
    {"hmac_sha1", Native<HmacSha1Digest>},
    {"hexencode", Native<HexEncode>},
    {"hexdecode", Native<HexDecode>},
    {"base64encode", Native<Base64Encode>},
    {"base64decode", Native<Base64Decode>},
    {"xor_str", Native<XorString>},
    {},
};

}  // namespace

int OpenCrypt(lua_State* L) {
  luaL_newlib(L, kFunctions);
  lua_newtable(L);
  lua_pushinteger(L, kIso7816);
  lua_setfield(L, -2, "iso7816_4");
  lua_pushinteger(L, kPkcs7);
  lua_setfield(L, -2, "pkcs7");
  lua_setfield(L, -2, "padding");
  return 1;
}

}  // namespace moonleaf::lua
