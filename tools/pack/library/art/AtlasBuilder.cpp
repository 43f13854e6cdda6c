/*
 * Packs sprites into PNG pages. Each sprite gets a rectangle with room for its rim, and pages are
 * taken from the waiting rectangles until none is left. A rectangle's `id` is its sprite's index,
 * which stays valid because `sprites` keeps its order while rectangles are moved and erased.
 */
#include "art/AtlasBuilder.h"

#include <stb/stb_rect_pack.h>

#include <set>

#include "engine/core/Text.h"

namespace moonleaf::pack {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLeastSide = 64;
// Each sprite's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kRim = 1;

using Rects = std::vector<stbrp_rect>;

// Packs anew on each call, overwriting positions and `was_packed`, and returns whether all fit.
// With as many nodes as the width has texels, stb_rect_pack need not round widths up.
bool Place(Rects& rects, int width, int height) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

// Removes and returns the rectangles of the next page, which is the smallest square that takes them
// all or else a full page.
Rects TakePage(Rects& waiting) {
  int side = kLeastSide;
  while (side < kPageSide && !Place(waiting, side, side)) side *= 2;
  int width = side, height = side;
  for (const stbrp_rect& rect : waiting) {
    width = std::max<int>(width, rect.w);
    height = std::max<int>(height, rect.h);
  }
  // The loop tries only sides below 2048; a full page is first packed here. The page grows to fit
  // an oversized rectangle, so at least one is packed and the loop in `BuildAtlas` ends.
  Place(waiting, width, height);

  Rects page;
  std::ranges::copy_if(waiting, std::back_inserter(page), &stbrp_rect::was_packed);
  std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  return page;
}

void AddPage(PackedAtlas& atlas, const Rects& rects, std::vector<DrawnSprite>& sprites) {
  int width = 0, height = 0;
  for (const stbrp_rect& rect : rects) {
    width = std::max(width, rect.x + rect.w);
    height = std::max(height, rect.y + rect.h);
  }
  Picture page(width, height);
  for (const stbrp_rect& rect : rects) {
    auto& [sprite, picture] = sprites[rect.id];
    // Bleeding comes before the cut, so that the repeated edge carries the colours too.
    picture.Bleed();
    page.Paste(picture.Cut({-kRim, -kRim, rect.w, rect.h}), rect.x, rect.y);
    sprite.page = static_cast<int>(atlas.pages.size());
    // A rectangle at 64 puts the sprite itself at 65, past the rim.
    sprite.x = rect.x + kRim;
    sprite.y = rect.y + kRim;
    sprite.width = picture.Width();
    sprite.height = picture.Height();
    atlas.sprites.push_back(sprite);
  }
  atlas.pages.push_back(page.ToPng());
}

}  // namespace

PackedAtlas BuildAtlas(std::vector<DrawnSprite> sprites) {
  Rects waiting;
  std::set<std::string> names;
  for (const auto& [sprite, picture] : sprites) {
    // Names that differ only in case clash too.
    if (!names.insert(ToLower(sprite.name)).second) {
      throw std::runtime_error("two sprites are named " + sprite.name);
    }
    stbrp_rect& rect = waiting.emplace_back();
    rect.id = static_cast<int>(waiting.size()) - 1;
    rect.w = picture.Width() + 2 * kRim;
    rect.h = picture.Height() + 2 * kRim;
  }
  PackedAtlas atlas;
  while (!waiting.empty()) AddPage(atlas, TakePage(waiting), sprites);
  return atlas;
}

}  // namespace moonleaf::pack
