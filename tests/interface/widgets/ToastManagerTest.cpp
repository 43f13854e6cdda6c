/*
 * Checks the order, place and lifetime of toasts, in the battle and in the menu. The fixture
 * prepares a pattern and a manager, Toast asks for a copy and keeps a Ref to it, and the tests let
 * seconds pass and look at which copies are active, moved or destroyed.
 */
#include "interface/widgets/ToastManager.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/Frames.h"

namespace moonleaf {
namespace {

using test::RunSeconds;

class Toasts : public testing::Test {
 protected:
  Toasts() {
    pattern_.Add<RectTransform>().SetSize({100, 50});
    pattern_.Add<CanvasGroup>();
    // The pattern is itself an object in the scene, so it is switched off and just its copies
    // appear.
    pattern_.SetActive(false);
    // With game time stopped, toasts that still move and expire must be running on unscaled time.
    Time::SetScale(0);
    test::RunFrames(1);
  }

  Ref<SceneObject> Toast() {
    Ref<SceneObject> made;
    // The Ref is filled by the callback, so the copy has to be made before the manager's Toast
    // returns. It turns false once the copy is destroyed.
    manager_.Toast(pattern_, nullptr, [&](SceneObject& copy) { made = copy; });
    return made;
  }

  SceneObject& pattern_ = SceneObject::Create("toast");
  ToastManager& manager_ = SceneObject::Create("manager").Add<ToastManager>();
};

TEST_F(Toasts, StackInTheBattleNewestFirstEvenWhilePaused) {
  manager_.isGameScene = true;
  const auto first = Toast(), second = Toast(), third = Toast();
  RunSeconds(1.5);
  // The newest waiting toast goes ahead: third is already out below first, one height of 50 lower,
  // while second still waits.
  EXPECT_FALSE(second->Active());
  EXPECT_EQ(first->LocalPosition().y, 150);
  EXPECT_EQ(third->LocalPosition().y, 100);
  // The checks at 4.9 and 5.1 seconds enclose the moment at which first is destroyed.
  RunSeconds(3.4);
  EXPECT_TRUE(first && second->Active());
  RunSeconds(0.2);
  EXPECT_FALSE(first);
}

TEST_F(Toasts, DropInTheMenuAndOutlastALostOne) {
  const auto shown = Toast(), waiting = Toast(), lost = Toast();
  // A toast destroyed from outside must not stop the ones that are left.
  lost->DestroyNow();
  RunSeconds(2.1);
  EXPECT_EQ(shown->LocalPosition().y, -50);
  EXPECT_TRUE(waiting->Active());
  manager_.ClearAll();
  RunSeconds(1.1);
  EXPECT_FALSE(shown || waiting);
}

TEST_F(Toasts, AClearingSparesWhatTheNextScreenMadeInItsFrame) {
  const auto old = Toast();
  test::RunFrames(1);
  // Made in the same frame as ClearAll, this toast must survive, while the one from the frame
  // before must go.
  const auto fresh = Toast();
  manager_.ClearAll();
  RunSeconds(2.5);
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh && fresh->Active());
}

}  // namespace
}  // namespace moonleaf
