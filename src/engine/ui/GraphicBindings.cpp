/*
 * Gives graphics, images, texts and shadows their string names, together with the two enums that
 * images use. Most values go through accessors, so a write passes the setter that marks the mesh
 * dirty where needed. The parts of a text's style have no accessors of their own in these
 * bindings, so two templates make a getter and a setter for each from its member pointer.
 */
#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace moonleaf {
namespace {

// The member is a template argument, so each instance is a plain function that takes only the
// text. It returns a copy.
template <auto kMember>
auto GetStyled(Text& text) {
  return text.Style().*kMember;
}

// Copies the whole style, changes one member and hands it back, so that SetStyle sees the change
// and the other members keep their values. The type of `value` follows from the member; the
// reference that decltype yields is stripped.
template <auto kMember>
void SetStyled(Text& text, std::remove_cvref_t<decltype(TextStyle{}.*kMember)> value) {
  TextStyle style = text.Style();
  style.*kMember = value;
  text.SetStyle(style);
}

// `alpha` has no storage of its own: it reads and writes the alpha of `color`, through the same
// setter.
const auto kGraphic = Describe<Graphic, CanvasPart>("Graphic")
                          .Field("color", &Graphic::GetColor, &Graphic::SetColor)
                          .Field("raycastTarget", &Graphic::raycastTarget)
                          .Field("grey", &Graphic::grey)
                          .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);

// Names are paired with values explicitly, so this order need not match the enum, where Sliced
// comes first.
const DescribeEnum<ImageType> kImageType("ImageType", {{"Simple", ImageType::Simple},
                                                       {"Sliced", ImageType::Sliced},
                                                       {"Tiled", ImageType::Tiled},
                                                       {"Fit", ImageType::Fit}});

const DescribeEnum<FillMethod> kFillMethod("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                          {"Vertical", FillMethod::Vertical},
                                                          {"Radial", FillMethod::Radial},
                                                          {"RadialCounterClockwise",
                                                           FillMethod::RadialCounterClockwise}});

// All four fields have setters that mark the mesh dirty only on a real change, so writing the same
// value again costs no rebuild.
const auto kImage = Describe<Image, Graphic>("Image")
                        .Field("sprite", &Image::GetSprite, &Image::SetSprite)
                        .Field("type", &Image::Type, &Image::SetType)
                        .Field("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
                        .Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
                        .Method("SetNativeSize", &Image::SetNativeSize);

using Style = TextStyle;

// The first three fields use accessors of Text; the five style members go through the templates
// above. The preferred sizes are results and have no setter.
const auto kText =
    Describe<Text, Graphic>("Text")
        .Field("text", &Text::GetText, &Text::SetText)
        .Field("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Field("alignment", &Text::Alignment, &Text::SetAlignment)
        .Field("wrap", GetStyled<&Style::wrap>, SetStyled<&Style::wrap>)
        .Field("lineSpacing", GetStyled<&Style::lineSpacing>, SetStyled<&Style::lineSpacing>)
        .Field("minFontSize", GetStyled<&Style::minFontSize>, SetStyled<&Style::minFontSize>)
        .Field("outline", GetStyled<&Style::outline>, SetStyled<&Style::outline>)
        .Field("outlineColor", GetStyled<&Style::outlineColor>, SetStyled<&Style::outlineColor>)
        .Property("preferredWidth", &Text::PreferredWidth)
        .Property("preferredHeight", &Text::PreferredHeight);

// Names Component as the base and passes over MeshEffect, which has no description here.
const auto kShadow =
    Describe<Shadow, Component>("Shadow")
        .Field("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Field("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .Field("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);

}  // namespace
}  // namespace moonleaf
