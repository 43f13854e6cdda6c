// A picture that meshes are cut from. It holds only what its texels are made of: nothing is decoded
// until it is first shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace moonleaf {

class Texture {
 public:
  // White ink on a part of the texture: one byte of coverage for each texel, row by row.
  struct Patch {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
  };

  // Throws unless the bytes are a whole PNG file. The pages of one atlas share a group.
  Texture(std::string name, std::string png, int group);
  // A clear square, to be inked by patches.
  explicit Texture(int side);

  static int NewGroup();

  const std::string& Name() const { return name_; }
  Vec2 Size() const { return size_; }
  int Group() const { return group_; }
  // Empty for a texture made of patches.
  const std::string& Png() const { return png_; }
  const std::vector<Patch>& Patches() const { return patches_; }
  void Ink(Patch patch) { patches_.push_back(std::move(patch)); }

 private:
  std::string name_;
  std::string png_;
  std::vector<Patch> patches_;
  Vec2 size_;
  int group_;
};

}  // namespace moonleaf
