/*
 * Describes I18N and the localised text and image types by name, in constants built during static
 * initialisation. Two adapters bridge the signatures: GetText chooses between the overloads of
 * I18N::Get, and Texts converts the map.
 */
#include "engine/core/Describe.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "framework/ui/I18N.h"
#include "framework/ui/I18NImage.h"
#include "framework/ui/I18NText.h"
#include "framework/util/ScriptArgs.h"

namespace moonleaf {
namespace {

std::optional<std::string> GetText(std::optional<std::string> key, Varargs args) {
  // A missing or blank key gives no value here, whereas I18N::Get would give an empty string.
  if (!key || Trim(*key).empty()) return std::nullopt;
  return args.empty() ? I18N::Get(*key) : I18N::Get(*key, ScriptArgs(args).List());
}

// Builds a new copy at each call and does not load the texts itself, so it is empty until Init or
// a lookup has run.
Value Texts() {
  ValueMap texts;
  for (const auto& [key, text] : I18N::Strs()) texts.push_back({key, Value(text)});
  return Value(std::move(texts));
}

const auto kI18N = Describe<I18N>("I18N")
                       .StaticProperty("Strs", Texts)
                       .Static("Init", &I18N::Init)
                       .Static("ReInit", &I18N::ReInit)
                       .Static("Get", GetText);

const auto kText = Describe<I18NText, Component>("I18NText").Field("langId", &I18NText::langId);

const auto kImg = Describe<I18NImg>("I18NImg")
                      .Field("langId", &I18NImg::langId)
                      .Field("sprite", &I18NImg::sprite);

const auto kImage =
    Describe<I18NImage, Component>("I18NImage").Field("imageList", &I18NImage::imageList);

}  // namespace
}  // namespace moonleaf
