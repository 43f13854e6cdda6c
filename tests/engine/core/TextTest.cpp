/*
 * Checks the text helpers from formatting and strict parsing to splitting and Unicode conversion,
 * mostly through tables of input and expected output. Malformed formats throw, malformed numbers
 * give no value, and malformed Unicode is replaced so that decoding can go on.
 */
#include "engine/core/Text.h"

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Unicode.h"

namespace moonleaf {
namespace {

using testing::ElementsAre;

TEST(Format, FillsPlaceholders) {
  EXPECT_EQ(Format("{1}/{0}/{1} {{{2}}}", 7, "忍", true), "忍/7/忍 {True}");
  // Widths count characters, not bytes: the three-byte 忍 still gets two spaces to reach 3.
  EXPECT_EQ(Format("[{0,3}][{0,-3}][{1,6:0.0}]", "忍", 1.25), "[  忍][忍  ][   1.3]");
  EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f, 3.0f, -0.0f, 1 / 0.0f), "0.1 3 0 Infinity");
}

TEST(Format, DrawsNumbersToPatterns) {
  // Halves round away from zero as the decimal text reads: 2.675f is stored slightly below 2.675
  // and still gives 2.68. A result that rounds to zero loses its minus sign.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {1.5f, "0.000", "1.500"}, {1.5f, "0.##", "1.5"},   {2.0, "0.##", "2"},
      {2.675f, "0.##", "2.68"}, {9.999, "0.0#", "10.0"}, {-0.001, "0.00", "0.00"},
      {-2.5f, "#0", "-3"},      {0, "#0", "0"},          {0.5, "#.#", ".5"},
      {7, "00", "07"},          {-7, "D3", "-007"},      {1234567, "##,###", "1,234,567"},
      {123, "#,##0", "123"},    {0.25f, "F1", "0.3"},    {1234.5, "N", "1,234.50"},
      {255, "X4", "00FF"},      {3, "x0.0s", "x3.0s"},   {"text", "0.0", "text"}};
  for (const auto& [arg, pattern, text] : cases) EXPECT_EQ(ToText(arg, pattern), text) << pattern;
}

TEST(Format, RefusesWhatItCannotFill) {
  for (const char* format : {"{1}", "{", "}", "{}", "{a}", "{-1}", "{0,x}", "{0:Q}", "{0,99999}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(Parse, IsStrict) {
  EXPECT_EQ(ParseInt(" +07\r"), 7);
  EXPECT_EQ(ParseInt64("-4000000000"), -4000000000);
  EXPECT_EQ(ParseFloat("-.5e1"), -5);
  // The last number is one more than an int can hold.
  for (const char* text : {"", " ", "7a", "1.0", "+-1", "1 2", "0x1", "2147483648"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
  }
  for (const char* text : {"", "1,5", "1f", "nan", "inf", "1e99"}) {
    EXPECT_FALSE(ParseFloat(text)) << text;
  }
}

TEST(Text, SplitsAndJoins) {
  EXPECT_THAT(Split("|a||", '|'), ElementsAre("", "a", "", ""));
  EXPECT_THAT(Split("|a||", '|', EmptyPieces::Drop), ElementsAre("a"));
  EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  EXPECT_EQ(Join(Split("|a||", '|'), "|"), "|a||");
  EXPECT_EQ(Join(std::vector{1, 2}, ", "), "1, 2");
  // The search goes on behind the inserted text; searching it again would find "aa" forever.
  EXPECT_EQ(Replace("aaa", "aa", "aab"), "aaba");
}

TEST(Unicode, ConvertsEveryLengthOfCharacter) {
  const std::string text = "aé忍🍃";
  EXPECT_EQ(DecodeUtf8(text), U"aé忍🍃");
  // The leaf lies beyond 16 bits and becomes the surrogate pair D83C DF43, so four characters take
  // ten bytes.
  EXPECT_EQ(ToUtf16Le(text), Bytes("a\0\xE9\0\xCD\x5F\x3C\xD8\x43\xDF", 10));
  EXPECT_EQ(FromUtf16Le(ToUtf16Le(text)), text);
  EXPECT_EQ(FirstCharacters(text, 3), "aé忍");
}

TEST(Unicode, ReplacesMalformedInputAndGoesOn) {
  // A stray continuation byte, a cut sequence, an overlong form, a surrogate and an impossible
  // byte each become one mark, and the z behind them survives.
  for (const char* text : {"\x80z", "\xE5\xBFz", "\xC0\xAFz", "\xED\xA0\x80z", "\xFFz"}) {
    EXPECT_EQ(DecodeUtf8(text), U"\uFFFDz");
  }
  // Half a surrogate pair and a single left-over byte are replaced likewise.
  EXPECT_EQ(FromUtf16Le(Bytes("\x3C\xD8z\0z", 5)), "\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace moonleaf
