/*
 * Describes the scene search, the text helpers and a group of UI components under quoted names.
 * The constants are built at program start, top to bottom, and the Describe calls do the work;
 * nothing here reads the constants later. A member added to one of these classes stays undescribed
 * until it gets an entry, and changing a quoted name breaks whatever looks it up.
 */
#include "engine/core/Describe.h"
#include "framework/ui/FindEx.h"
#include "framework/ui/GUIExtensions.h"
#include "framework/ui/ImageHelpers.h"
#include "framework/ui/Outlines.h"
#include "framework/ui/PierceEventSystem.h"

namespace moonleaf {
namespace {

SceneObject* FindChild(SceneObject* start, std::string_view id, bool checkVisible,
                       std::optional<bool> raiseError) {
  // A caller may leave out the last argument, which then counts as true, so errors are raised
  // unless false is passed.
  return FindEx::FindChild(start, id, checkVisible, raiseError.value_or(true));
}

const auto kFindEx = Describe<FindEx>("FindEx")
                         .Static("FindChild", FindChild)
                         .Static("FindChildDirect", &FindEx::FindChildDirect);

const auto kGUIExtensions = Describe<GUIExtensions>("GUIExtensions")
                                .Static("SetText", &GUIExtensions::SetText)
                                .Static("SetValue", &GUIExtensions::SetValue);

const auto kPierceEventSystem = Describe<PierceEventSystem, Component>("PierceEventSystem")
                                    .Field("PierceNum", &PierceEventSystem::PierceNum);

const auto kEmptyImage = Describe<EmptyImage, Image>("EmptyImage");

const auto kUIGray = Describe<UIGray, Component>("UIGray")
                         .Field("isOnStartGray", &UIGray::isOnStartGray)
                         .Property("isGray", &UIGray::IsGray, &UIGray::SetIsGray)
                         .Method("SetGray", &UIGray::SetGray);

const auto kRotateSprite = Describe<RotateSprite, Component>("RotateSprite")
                               .Field("speed", &RotateSprite::speed)
                               .Field("type", &RotateSprite::type);

// Stands above the outlines: constants in a file are initialised in order of definition, so the
// base is described by the time they name it.
const auto kModifiedShadow = Describe<ModifiedShadow, Shadow>("ModifiedShadow");
const auto kOutline8 = Describe<Outline8, ModifiedShadow>("Outline8");

// The counts go through getter and setter pairs, so a described write runs the setter instead of
// touching the field.
const auto kBoxOutline =
    Describe<BoxOutline, ModifiedShadow>("BoxOutline")
        .Field("halfSampleCountX", &BoxOutline::HalfSampleCountX, &BoxOutline::SetHalfSampleCountX)
        .Field("halfSampleCountY", &BoxOutline::HalfSampleCountY, &BoxOutline::SetHalfSampleCountY);

const auto kCircleOutline =
    Describe<CircleOutline, ModifiedShadow>("CircleOutline")
        .Field("circleCount", &CircleOutline::CircleCount, &CircleOutline::SetCircleCount)
        .Field("firstSample", &CircleOutline::FirstSample, &CircleOutline::SetFirstSample)
        .Field("sampleIncrement", &CircleOutline::SampleIncrement,
               &CircleOutline::SetSampleIncrement);

}  // namespace
}  // namespace moonleaf
