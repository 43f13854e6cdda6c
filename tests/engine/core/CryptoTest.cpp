/*
 * Checks digests, encodings and DES against fixed results, then encrypts and decrypts with both
 * padding schemes to see that neither accepts the other's.
 */
#include "engine/core/Crypto.h"

#include <gtest/gtest.h>

namespace moonleaf {
namespace {

TEST(Crypto, MatchesKnownDigestsAndEncodings) {
  EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(HmacSha1("12345678", "abc")), "04e8a01b9f858afd37e788396d0bb039438f329d");
  EXPECT_EQ(ToBase64("ab"), "YWI=");
  EXPECT_EQ(FromBase64("YW\r\nI="), "ab");
  // Missing padding and an odd number of hex digits give no value instead of a partial one.
  EXPECT_FALSE(FromBase64("YWI"));
  EXPECT_FALSE(FromHex("616"));
}

TEST(Crypto, DesMatchesKnownCiphers) {
  EXPECT_EQ(ToHex(Des("12345678", Des::Padding::Iso7816).Encrypt("abc")), "fa0443d74032994a");
  // The example of FIPS 81, without our block of padding.
  const Des chained(*FromHex("0123456789abcdef"), Des::Padding::Pkcs7, FromHex("1234567890abcdef"));
  // The 24 characters fill three blocks, or 48 hex digits; PKCS #7 then adds a whole fourth block,
  // which substr cuts off.
  EXPECT_EQ(ToHex(chained.Encrypt("Now is the time for all ")).substr(0, 48),
            "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
}

TEST(Crypto, DesRemovesItsOwnPaddingOnly) {
  const Des iso("12345678", Des::Padding::Iso7816);
  const Des pkcs("12345678", Des::Padding::Pkcs7);
  // The text itself looks like ISO padding: 80 00 is padded to 80 00 80 00 00 00 00 00, and only
  // the last 80 and its zeros may go. Lengths 0 to 17 cross two block ends.
  for (Bytes plain; plain.size() < 18; plain += plain.size() % 2 ? '\0' : '\x80') {
    EXPECT_EQ(iso.Decrypt(iso.Encrypt(plain)), plain);
    EXPECT_EQ(pkcs.Decrypt(pkcs.Encrypt(plain)), plain);
    EXPECT_FALSE(iso.Decrypt(pkcs.Encrypt(plain)));
    EXPECT_FALSE(pkcs.Decrypt(iso.Encrypt(plain)));
  }
  EXPECT_FALSE(pkcs.Decrypt("short"));
}

}  // namespace
}  // namespace moonleaf
