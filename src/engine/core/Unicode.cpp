/*
 * Converts between UTF-8, code points and little-endian UTF-16. Reading UTF-8 goes through
 * TakeCharacter, which removes at least one byte per call, so the loops end on malformed input
 * too. AppendUtf8 is its counterpart for writing.
 */
#include "engine/core/Unicode.h"

#include <bit>

#include "engine/core/Text.h"

namespace moonleaf {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kBeyondOneUnit = 0x10000;

bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < kHighSurrogate || c > 0xDFFF); }
// The upper six of the 16 bits tell the halves of a pair apart: 0xD83D & 0xFC00 is 0xD800, a high
// one.
bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & 0xFC00) == kind; }
int Utf8Length(char32_t c) { return 1 + (c >= 0x80) + (c >= 0x800) + (c >= kBeyondOneUnit); }

// Returned unsigned, so that bytes from 0x80 up do not widen to negative numbers.
unsigned char TakeByte(std::string_view& bytes) {
  const char byte = bytes.front();
  bytes.remove_prefix(1);
  return byte;
}

char32_t FirstUnit(std::string_view bytes) {
  if (bytes.size() < 2) return kReplacementCharacter;
  // Taken in a statement of its own, because the operands of | have no fixed order.
  const char32_t low = TakeByte(bytes);
  return low | TakeByte(bytes) << 8;
}

void AppendUnit(Bytes& bytes, char32_t unit) {
  bytes += static_cast<char>(unit);
  bytes += static_cast<char>(unit >> 8);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const unsigned char lead = TakeByte(text);
  // The leading one bits give the length: none for ASCII, three for 0xE2. A single one marks a
  // continuation byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;
  // For E2 82 AC the mask is 0x0F and leaves 2; the next two bytes make that 0x82 and then 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (TakeByte(text) & 0x3F);
  }
  // The length test refuses overlong forms: C0 AF would decode to 0x2F, which needs only one byte.
  const bool valid = IsCharacter(character) && Utf8Length(character) == length;
  return valid ? character : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  const int length = Utf8Length(character);
  // For three bytes this is 0x1FE0, of which the cast to char keeps 0xE0.
  const char32_t mark = length == 1 ? 0 : 0xFF00 >> length;
  int shift = 6 * (length - 1);
  text += static_cast<char>(mark | character >> shift);
  while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return WithoutPrefix(text, "\xEF\xBB\xBF");
}

Bytes ToUtf16Le(std::string_view text) {
  Bytes bytes;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < kBeyondOneUnit) {
      AppendUnit(bytes, character);
    } else {
      // U+1F600 leaves 0xF600, which gives 0xD83D here and 0xDE00 below.
      AppendUnit(bytes, kHighSurrogate | (character - kBeyondOneUnit) >> 10);
      AppendUnit(bytes, kLowSurrogate | (character & 0x3FF));
    }
  }
  return bytes;
}

std::string FromUtf16Le(std::string_view bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 2) {
    char32_t character = FirstUnit(bytes.substr(at));
    if (IsSurrogate(character, kHighSurrogate)) {
      // A half without its partner is left as it is, and AppendUtf8 turns it into U+FFFD. The unit
      // after it is then read on its own.
      if (const char32_t low = FirstUnit(bytes.substr(at + 2)); IsSurrogate(low, kLowSurrogate)) {
        character = kBeyondOneUnit + ((character & 0x3FF) << 10 | (low & 0x3FF));
        at += 2;
      }
    }
    AppendUtf8(text, character);
  }
  return text;
}

}  // namespace moonleaf
