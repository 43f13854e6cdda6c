/*
 * Gives names to the rendering enums and classes, and to the members that can be reached by name.
 * The work is done by constants that are built when the program starts, and nothing here runs per
 * frame. Constants in one file are built from top to bottom, so the enums are described before the
 * classes whose fields use them, and Renderer before the two classes that name it as their base.
 */
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Parallax.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace moonleaf {
namespace {

// The entries repeat the enum by hand, so a new layer needs its own entry to have a name. The
// drawing order comes from the enum's values, not from the order of this list.
const DescribeEnum<SortingLayer> kSortingLayer("SortingLayer",
                                               {{"background", SortingLayer::background},
                                                {"scenery", SortingLayer::scenery},
                                                {"Default", SortingLayer::Default},
                                                {"ground", SortingLayer::ground},
                                                {"monster", SortingLayer::monster},
                                                {"player", SortingLayer::player},
                                                {"bullet", SortingLayer::bullet},
                                                {"effect", SortingLayer::effect},
                                                {"foreground", SortingLayer::foreground},
                                                {"hud", SortingLayer::hud}});

// Simple draws the sprite at its own size. The other two cut a mesh that fills the renderer's
// `size`.
const DescribeEnum<SpriteDrawMode> kSpriteDrawMode("SpriteDrawMode",
                                                   {{"Simple", SpriteDrawMode::Simple},
                                                    {"Sliced", SpriteDrawMode::Sliced},
                                                    {"Tiled", SpriteDrawMode::Tiled}});

// Looked at only on base cameras; an overlay camera draws over what is already there whichever
// mode it has.
const DescribeEnum<ClearMode> kClearMode("ClearMode", {{"SolidColor", ClearMode::SolidColor},
                                                       {"Nothing", ClearMode::Nothing}});

// A base camera draws by itself, while an overlay camera draws only as part of a base camera's
// stack.
const DescribeEnum<CameraType> kCameraType("CameraType", {{"Base", CameraType::Base},
                                                          {"Overlay", CameraType::Overlay}});

// Both are given as getters alone, and Resize has no name here. They are real pixels, so they can
// differ from the design size.
const auto kScreen = Describe<Screen>("Screen")
                         .StaticProperty("width", &Screen::Width)
                         .StaticProperty("height", &Screen::Height);

// In design pixels, unlike the size of a SpriteRenderer, which is in world units: a sprite of 150
// by 50 is 1.5 by 0.5 units at 100 pixels to the unit.
const auto kSprite = Describe<Sprite, Asset>("Sprite").Property("size", &Sprite::Size);

// GetSprite ignores case and gives null for an unknown name, so callers have to expect that.
const auto kSpriteAtlas = Describe<SpriteAtlas, Asset>("SpriteAtlas")
                              .Property("tag", &SpriteAtlas::Tag)
                              .Method("GetSprite", &SpriteAtlas::GetSprite);

// The depth orders base cameras only, the lowest first. Stacked cameras follow their base in the
// order of `stack`, whatever their own depth. `main` can be null, as Parallax allows for.
const auto kCamera = Describe<Camera, Component>("Camera")
                         .Field("orthographicSize", &Camera::orthographicSize)
                         .Field("depth", &Camera::depth)
                         .Field("cullingMask", &Camera::cullingMask)
                         .Field("clearMode", &Camera::clearMode)
                         .Field("backgroundColor", &Camera::backgroundColor)
                         .Field("type", &Camera::type)
                         .Field("stack", &Camera::stack)
                         .Field("isMain", &Camera::isMain)
                         .StaticProperty("main", &Camera::Main)
                         .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
                         .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint);

const auto kFollowCamera = Describe<FollowCamera, Component>("FollowCamera")
                               .Field("target", &FollowCamera::target)
                               .Field("confiner", &FollowCamera::confiner)
                               .Field("offset", &FollowCamera::offset)
                               .Field("damping", &FollowCamera::damping)
                               .Field("deadZone", &FollowCamera::deadZone)
                               .Method("JumpToTarget", &FollowCamera::JumpToTarget);

// With a factor of [0.5, 0.5] and the camera at [10, 4], the layer is drawn [5, 2] away from its
// place, before `viewOffset` adds its share of the view.
const auto kParallax = Describe<Parallax, Component>("Parallax")
                           .Field("factor", &Parallax::factor)
                           .Field("viewOffset", &Parallax::viewOffset);

// The layer outweighs the order: any order in `ground` still draws above every order in `Default`.
const auto kRenderer = Describe<Renderer, Component>("Renderer")
                           .Field("sortingLayer", &Renderer::sortingLayer)
                           .Field("sortingOrder", &Renderer::sortingOrder);

// `size` counts only when sliced or tiled, if there is a sprite: one of 50 by 50 pixels with a
// size of [2, 1] then covers 200 by 100 design pixels, but stays 50 by 50 when simple. Changes
// need no further call, as each draw reads the fields anew.
const auto kSpriteRenderer = Describe<SpriteRenderer, Renderer>("SpriteRenderer")
                                 .Field("sprite", &SpriteRenderer::sprite)
                                 .Field("color", &SpriteRenderer::color)
                                 .Field("drawMode", &SpriteRenderer::drawMode)
                                 .Field("size", &SpriteRenderer::size)
                                 .Field("flipX", &SpriteRenderer::flipX)
                                 .Field("flipY", &SpriteRenderer::flipY)
                                 .Field("additive", &SpriteRenderer::additive)
                                 .Field("grey", &SpriteRenderer::grey)
                                 .Field("_FillPhase", &SpriteRenderer::fillPhase)
                                 .Field("_FillColor", &SpriteRenderer::fillColor);

const auto kLineRenderer = Describe<LineRenderer, Renderer>("LineRenderer")
                               .Field("points", &LineRenderer::points)
                               .Field("startWidth", &LineRenderer::startWidth)
                               .Field("endWidth", &LineRenderer::endWidth)
                               .Field("startColor", &LineRenderer::startColor)
                               .Field("endColor", &LineRenderer::endColor)
                               .Field("sprite", &LineRenderer::sprite)
                               .Field("additive", &LineRenderer::additive);

}  // namespace
}  // namespace moonleaf
