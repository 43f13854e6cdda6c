/*
 * Draws an SVG file into one sprite, or into one for each top-level group with an id if the root
 * is marked as a sheet. `Outline` collects the root's attributes and the groups' ids, while
 * librsvg measures and draws. A part is drawn over a generous area, then cut down to its ink.
 * `Reach` and `Draw` must use the same viewport, or the measured box would not match the drawing.
 */
#include "art/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <map>

#include "engine/core/Parse.h"
#include "engine/core/Text.h"

namespace moonleaf::pack {
namespace {

constexpr float kUsualScale = 2;
constexpr int kMaxSide = 4094;
// Blurs reach beyond the box that librsvg reports for a part.
constexpr float kBlurShare = 0.5f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Runs a call in the manner of GLib, and throws its error.
template <class Function, class... Args>
auto Checked(Function function, Args... args) {
  GError* error = nullptr;
  const auto result = function(args..., &error);
  if (error) throw std::runtime_error(Owned<GError>(error, g_error_free)->message);
  return result;
}

// What librsvg does not tell: our attributes of the root, and the groups right below it.
class Outline {
 public:
  explicit Outline(std::string_view xml) {
    const GMarkupParser parser{.start_element = Enter, .end_element = Leave};
    const Owned<GMarkupParseContext> context(g_markup_parse_context_new(&parser, {}, this, nullptr),
                                             g_markup_parse_context_free);
    Checked(g_markup_parse_context_parse, context.get(), xml.data(), std::ssize(xml));
    // Reports a document that breaks off or is empty. An unreadable file also ends here, as
    // `Drawing` passes it on as empty text.
    Checked(g_markup_parse_context_end_parse, context.get());
  }

  bool IsSheet() const { return root_.contains("data-sheet") && root_.at("data-sheet") == "true"; }
  const std::vector<std::string>& Groups() const { return groups_; }

  template <size_t Count>
  std::array<float, Count> Numbers(const std::string& name,
                                   std::array<float, Count> numbers) const {
    // An absent attribute yields the given defaults. One that is present must hold exactly `Count`
    // numbers: for 4, `0,0 64,32` passes and `0 0 64` throws.
    if (!root_.contains(name)) return numbers;
    const auto words = Split(Replace(root_.at(name), ",", " "), ' ', EmptyPieces::Drop);
    if (words.size() != Count ||
        !std::ranges::all_of(words, [](auto& word) { return ParseFloat(word).has_value(); })) {
      throw std::runtime_error(fmt::format("{}: expected {} number(s)", name, Count));
    }
    std::ranges::transform(words, numbers.begin(), [](auto& word) { return *ParseFloat(word); });
    return numbers;
  }

 private:
  static void Enter(GMarkupParseContext*, const char* element, const char** names,
                    const char** values, void* self, GError**) {
    Outline& outline = *static_cast<Outline*>(self);
    // The depth does not count this element yet: it is 0 for the root and 1 right below it. A
    // nested group has 2 or more and is not collected.
    const bool isPart = outline.depth_ == 1 && std::string_view(element) == "g";
    for (; *names; ++names, ++values) {
      if (outline.depth_ == 0) outline.root_[*names] = *values;
      if (isPart && std::string_view(*names) == "id") outline.groups_.emplace_back(*values);
    }
    ++outline.depth_;
  }

  static void Leave(GMarkupParseContext*, const char*, void* self, GError**) {
    --static_cast<Outline*>(self)->depth_;
  }

  int depth_ = 0;
  std::map<std::string, std::string> root_;
  std::vector<std::string> groups_;
};

Picture WithStraightAlpha(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  // Rows of four-byte texels have no padding.
  auto* next = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x, ++next) {
      const std::uint8_t alpha = *next >> 24;
      const auto channel = [&](int shift) -> std::uint8_t {
        // Cairo stores colours multiplied by alpha. Dividing undoes that, and adding half of alpha
        // rounds to the nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
        return ((*next >> shift & 0xFF) * 255 + alpha / 2) / alpha;
      };
      // Clear texels would divide by zero, so they keep their initial zeros.
      if (alpha > 0) picture.At(x, y) = {channel(16), channel(8), channel(0), alpha};
    }
  }
  return picture;
}

class Drawing {
 public:
  explicit Drawing(const Path& file)
      : outline_(ReadFile(file).value_or("")),
        handle_(Checked(rsvg_handle_new_from_file, file.c_str()),
                [](RsvgHandle* handle) { g_object_unref(handle); }),
        scale_(outline_.Numbers<1>("data-scale", {kUsualScale})[0]) {
    const auto [x, y, width, height] = outline_.Numbers<4>("viewBox", {});
    if (width <= 0 || height <= 0) throw std::runtime_error("viewBox: missing or empty");
    if (scale_ <= 0) throw std::runtime_error("data-scale: must be above 0");
    view_ = {{x, y}, {x + width, y + height}};

    // `!important` outranks the drawing's own hiding, so `Reach` and `Draw` both see spare
    // elements that are off in the file.
    constexpr std::string_view kShowSpares = "[data-spare='true'] { display: inline !important }";
    Checked(rsvg_handle_set_stylesheet, handle_.get(),
            reinterpret_cast<const guint8*>(kShowSpares.data()), kShowSpares.size());
  }

  std::vector<DrawnSprite> Sprites(const std::string& name) const {
    if (!outline_.IsSheet()) return {Whole(name)};
    std::vector<DrawnSprite> parts;
    // In `hero` the group `arm` becomes the sprite `hero/arm`; librsvg wants the id as `#arm`.
    for (const std::string& id : outline_.Groups())
      parts.push_back(Part(name + "/" + id, "#" + id));
    if (parts.empty()) throw std::runtime_error("data-sheet: no top-level group has an id");
    return parts;
  }

 private:
  DrawnSprite Whole(std::string name) const {
    const auto [x, y] = outline_.Numbers<2>("data-pivot", {view_.Center().x, view_.Center().y});
    const auto [left, top, right, bottom] = outline_.Numbers<4>("data-border", {});
    // Rounds up, and `Draw` stretches the view to fill the result: 100.3 units at scale 2 give 201
    // texels.
    const Vec2 texels = glm::ceil(view_.Size() * scale_);
    if (std::max(texels.x, texels.y) > kMaxSide) {
      throw std::runtime_error(fmt::format("over {} texels a side; lower data-scale", kMaxSide));
    }
    // The pivot is read in the drawing's coordinates but stored from the view's corner: with a
    // viewBox of `10 10 100 100` the default centre 60, 60 becomes 50, 50.
    return {{.name = std::move(name),
             .size = view_.Size(),
             .pivot = Vec2{x, y} - view_.min,
             .border = {left, top, right, bottom}},
            Draw(view_, texels, nullptr)};
  }

  DrawnSprite Part(std::string name, const std::string& id) const {
    const Bounds reach = Reach(id);
    const Vec2 texels = glm::round(reach.Size() * scale_);
    if (std::max(texels.x, texels.y) > 2 * kMaxSide) throw std::runtime_error(id + ": too large");
    const Picture picture = Draw(reach, texels, id.c_str());
    // A clear rim keeps the edges smooth when the part turns.
    const Picture::Area ink = picture.Ink();
    // A blank part has empty ink and ends as 2 by 2 clear texels.
    const Picture::Area area{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
    // The pivot is the drawing's origin seen from the cut's corner, so parts placed by it line up
    // as in the sheet. With `reach.min` 10, 20, ink at texel 5, 7 and scale 2, the corner is 12,
    // 23 and the pivot -12, -23.
    return {{.name = std::move(name),
             .size = Vec2(area.width, area.height) / scale_,
             .pivot = -(reach.min + Vec2(area.x, area.y) / scale_)},
            picture.Cut(area)};
  }

  // A box on the texel grid that surely holds a part's ink.
  Bounds Reach(const std::string& id) const {
    const RsvgRectangle viewport = Viewport();
    RsvgRectangle ink{};
    Checked(rsvg_handle_get_geometry_for_layer, handle_.get(), id.c_str(), &viewport, &ink,
            nullptr);
    const Bounds box{Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
    const Bounds reach = box.Grown(2 + kBlurShare * std::max(box.Size().x, box.Size().y));
    // Snapping outward to whole texels lets `Part` round off mere float error and `Draw` keep to
    // `scale_`: at scale 2, a left edge of 3.3 moves to 3.
    return {glm::floor(reach.min * scale_) / scale_, glm::ceil(reach.max * scale_) / scale_};
  }

  // With this viewport a unit of the drawing is a unit of the canvas.
  RsvgRectangle Viewport() const {
    return {view_.min.x, view_.min.y, view_.Size().x, view_.Size().y};
  }

  // Draws one element, or all when there is no id.
  Picture Draw(const Bounds& area, glm::ivec2 texels, const char* id) const {
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texels.x, texels.y), cairo_surface_destroy);
    const Owned<cairo_t> canvas(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(canvas.get(), texels.x / area.Size().x, texels.y / area.Size().y);
    // Cairo applies the latest transform first, so points are shifted by the area's corner before
    // they are scaled.
    cairo_translate(canvas.get(), -area.min.x, -area.min.y);
    const RsvgRectangle viewport = Viewport();
    Checked(rsvg_handle_render_layer, handle_.get(), canvas.get(), id, &viewport);
    return WithStraightAlpha(surface.get());
  }

  // Members are made in this order, and `scale_` is read from `outline_`, so that must come first.
  Outline outline_;
  Owned<RsvgHandle> handle_;
  float scale_;
  Bounds view_;
};

}  // namespace

std::vector<DrawnSprite> DrawSvg(const Path& file, const std::string& name) {
  return Drawing(file).Sprites(name);
}

}  // namespace moonleaf::pack
