/*
 * Checks the pixels and triangles that the interface produces. One test builds a canvas from JSON,
 * takes screenshots and reads single pixels while a simulated mouse moves over a button. The other
 * skips the screen and measures an image's mesh, since area and balance describe a partly filled
 * shape better than samples would.
 */
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "support/Interface.h"
#include "support/Pictures.h"

namespace moonleaf {
namespace {

using namespace test;

TEST(CanvasDrawing, ClipsFadesAndShowsWhatAButtonIsDoing) {
  MakeCanvas(R"(
    "mask": {"components": {"RectTransform": {"anchor": "bottom-left", "size": [100, 100]}, "RectMask": {}},
      "children": {"wide": {"components": {"RectTransform": {"size": [400, 400]}, "Image": {"color": "#ff0000"}}}}},
    "faded": {"components": {"CanvasGroup": {"alpha": 0.5}},
      "children": {"button": {"components": {"RectTransform": {"size": [100, 100]}, "Image": {}, "Button": {}}}}})");
  const Picture shot = Rendering::Screenshot();
  // The red child is far larger than its mask of 100 by 100, so pixel 99 is the last red one and
  // 100 is already background.
  EXPECT_THAT(PixelAt(shot, 99, 99), LooksLike(kRedPixel));
  EXPECT_THAT(PixelAt(shot, 100, 50), LooksLike(kBlackPixel));
  // White at half opacity over black gives about 128. This is also the brightness the button must
  // return to.
  EXPECT_NEAR(PixelAt(shot, 568, 320).r, 128, 2);

  const auto brightness = [] { return PixelAt(Rendering::Screenshot(), 568, 320).r; };
  // A mouse that is lifted still points somewhere, so this hovers over the button without pressing
  // it. Hovering darkens it, pressing darkens it further, and lifting elsewhere undoes both.
  Lift({568, 320}, Input::kMouseFinger);
  const int hovered = brightness();
  EXPECT_LT(hovered, 124);
  Press({568, 320}, Input::kMouseFinger);
  EXPECT_LT(brightness(), hovered);
  Lift({5, 600}, Input::kMouseFinger);
  EXPECT_NEAR(brightness(), 128, 2);
}

TEST(CanvasDrawing, AFillCoversItsShareOnTheRightSide) {
  Image& image =
      MakeCanvas(R"("i": {"components": {"RectTransform": {"size": [2, 2]}, "Image": {}}})")
          .Find("i")
          ->Require<Image>();
  const struct {
    FillMethod method;
    float amount;
    Vec2 leaning;  // the signs of the centre of gravity
  } cases[] = {{FillMethod::Horizontal, 0.25f, {-1, 0}},
               {FillMethod::Vertical, 0.5f, {0, -1}},
               {FillMethod::Radial, 0.125f, {1, 1}},
               {FillMethod::Radial, 0.5f, {1, 0}},
               {FillMethod::Radial, 0.75f, {1, -1}},
               {FillMethod::RadialCounterClockwise, 0.875f, {-1, -1}}};
  for (const auto& [method, amount, leaning] : cases) {
    image.SetFillMethod(method);
    image.SetFillAmount(amount);
    float area = 0;
    Vec2 moment;
    const std::vector<Vertex>& vertices = image.GetMesh().vertices;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
      const Vec2 a = vertices[i].position, b = vertices[i + 1].position,
                 c = vertices[i + 2].position;
      // The absolute value makes the winding of a triangle irrelevant. Overlapping triangles would
      // push the sum above the expected share of the 2 by 2 square.
      const float piece = std::abs(Cross(b - a, c - a)) / 2;
      area += piece;
      // Three times the centroid, weighted by area. The factor does not matter, as just the signs
      // are compared.
      moment += (a + b + c) * piece;
    }
    EXPECT_NEAR(area, 4 * amount, 1e-4f);
    // Rounding to hundredths turns tiny float errors into a true 0, whose sign is 0.
    EXPECT_EQ(glm::sign(glm::round(moment * 100.0f)), leaning) << amount;
  }
}

}  // namespace
}  // namespace moonleaf
