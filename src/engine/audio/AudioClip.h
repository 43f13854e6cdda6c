// A sound, kept as the Ogg Vorbis file that it came in. Nothing is decoded until it is heard.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Bytes.h"

namespace moonleaf {

class AudioClip : public Asset {
 public:
  // Throws when the bytes are cut short or are something else.
  AudioClip(std::string name, Bytes ogg);

  const Bytes& Ogg() const { return ogg_; }
  float Length() const { return length_; }  // Seconds.

 private:
  Bytes ogg_;
  float length_;
};

}  // namespace moonleaf
