#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/assets/AssetKind.h"
#include "engine/core/LittleEndian.h"

namespace moonleaf {
namespace {

// An Ogg file is a chain of pages: a header, the lengths of the page's segments, and the segments.
constexpr std::string_view kPageSignature = "OggS";
constexpr std::size_t kFlagsOffset = 5;
constexpr std::size_t kSamplesOffset = 6;
constexpr std::size_t kHeaderSize = 27;
constexpr int kLastPageFlag = 4;
// The first page describes the sound.
constexpr std::string_view kVorbisSignature = "\1vorbis";
constexpr std::size_t kSampleRateOffset = 12;

struct Page {
  bool isLast;
  std::uint64_t samplesSoFar;
  std::string_view body;
};

Page TakePage(std::string_view& bytes) {
  const auto take = [&](std::size_t count) {
    if (count > bytes.size()) throw std::runtime_error("the sound is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  };
  const std::string_view header = take(kHeaderSize);
  if (!header.starts_with(kPageSignature)) throw std::runtime_error("not an Ogg sound");
  std::size_t bodySize = 0;
  for (const unsigned char length : take(static_cast<unsigned char>(header.back()))) {
    bodySize += length;
  }
  return {(header[kFlagsOffset] & kLastPageFlag) != 0,
          ReadLittleEndian(header.substr(kSamplesOffset, 8)), take(bodySize)};
}

float LengthOf(std::string_view ogg) {
  Page page = TakePage(ogg);
  const bool isVorbis =
      page.body.starts_with(kVorbisSignature) && page.body.size() > kSampleRateOffset;
  const auto sampleRate = isVorbis ? ReadLittleEndian(page.body.substr(kSampleRateOffset, 4)) : 0;
  if (sampleRate == 0) throw std::runtime_error("not a Vorbis sound");
  while (!page.isLast) page = TakePage(ogg);
  return static_cast<float>(page.samplesSoFar) / sampleRate;
}

const AssetKind kClip("clip", ClassOf<AudioClip>(), "Sounds/", [](PackedAsset packed) {
  return std::make_shared<AudioClip>(packed.name, std::move(packed.bytes));
});

}  // namespace

AudioClip::AudioClip(std::string name, Bytes ogg)
    : Asset(std::move(name)), ogg_(std::move(ogg)), length_(LengthOf(ogg_)) {}

}  // namespace moonleaf
