/*
 * Checks how pools hand out scene objects and take them back. The fixture creates a manager and
 * one pool whose template is an empty object named "shot"; the tests then alternate Get and Remove
 * and compare pointers to see whether an object was reused or newly made. The pool is held as a
 * Ref, which shows when it has been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "engine/script/LuaState.h"
#include "framework/util/SceneObjectPoolManager.h"
#include "support/Frames.h"

namespace moonleaf {
namespace {

struct Pools : testing::Test {
  Pools() { pool->SetTemplate(std::make_shared<Template>("shot", ParseJson("{}"), nullptr)); }

  SceneObjectPoolManager& manager = SceneObject::Create("battle").Add<SceneObjectPoolManager>();
  Ref<BaseSceneObjectPool> pool = manager.CreatSceneObjectPool("Shot_Pool");
};

TEST_F(Pools, ReuseTheOldestLivingObjectOnce) {
  SceneObject* a = pool->Get({1, 2}, 0);
  SceneObject* b = manager.GetSceneObject("Shot_Pool", {}, 0);
  EXPECT_EQ(a->Path(), "battle/AllPool/Shot_Pool/shot");
  EXPECT_EQ(a->Position(), Vec2(1, 2));
  // The second removal of b is ignored, so the pool holds b, then a, and the one removed first is
  // handed out first.
  for (SceneObject* object : {b, b, a}) pool->Remove(*object);
  EXPECT_FALSE(a->Active());
  // A negative lifetime gives nothing and takes nothing from the pool: b is still the next.
  EXPECT_EQ(pool->Get({}, -1), nullptr);
  EXPECT_EQ(pool->Get({}, 0), b);
  // a is destroyed while it lies in the pool, so the next Get must pass over it and make a new
  // object.
  a->DestroyNow();
  SceneObject* third = pool->Get({}, 0);
  EXPECT_TRUE(third != a && third != b && third->ActiveInScene());

  EXPECT_EQ(&manager.CreatSceneObjectPool("Shot_Pool"), pool.Get());
  EXPECT_EQ(manager.GetSceneObject("other", {}, 0), nullptr);
  EXPECT_EQ(manager.CreatSceneObjectPool("empty").Get({}, 0), nullptr);
  manager.Owner().DestroyNow();
  EXPECT_FALSE(pool);
}

TEST_F(Pools, ServeScripts) {
  LuaState lua;
  lua.Run(R"(
    local manager = World.Find("battle"):GetComponent("SceneObjectPoolManager")
    local pool = manager:CreatSceneObjectPool("Shot_Pool")
    assert(pool.poolName == "Shot_Pool" and manager:GetPoolCount() == 1)
    local shot = manager:GetSceneObject("Shot_Pool", { x = 1.0, y = 2.0 })
    manager:RemoveSceneObject("Shot_Pool", shot)
    assert(not shot.active and pool:Get({ x = 0.0, y = 0.0 }) == shot)
    assert(manager:GetSceneObject("other", { x = 0.0, y = 0.0 }) == nil)
    local other = manager:CreatSceneObjectPool("Other_Pool")
    assert(other:Get({ x = 0.0, y = 0.0 }) == nil)
    other.template = pool.template
    assert(other:Get({ x = 0.0, y = 0.0 }).name == "shot")
  )",
          "Pools");
}

TEST_F(Pools, KeepEightyOneAndNeverHandOutADoomedObject) {
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 82; ++i) objects.push_back(pool->Get({}, 0));
  const Ref<SceneObject> last = objects.back();
  for (SceneObject* object : objects) pool->Remove(*object);
  // The pool keeps 81 of the 82, and `last` is doomed but lives until the frame ends. Taking one
  // out makes room, and even then `last` must not get back in.
  pool->Get({}, 0);
  pool->Remove(*last);
  for (int i = 0; i < 81; ++i) EXPECT_NE(pool->Get({}, 0), last.Get());
  test::RunFrames(1);
  EXPECT_FALSE(last);
  // Of the 82 objects one is gone. The 81 calls above reused the 80 that were left and made one
  // more, so there are 82 again.
  EXPECT_EQ(objects.front()->Parent()->ChildCount(), 82);
}

TEST_F(Pools, TakeAnObjectBackAfterItsFirstLifetime) {
  SceneObject* object = pool->Get({}, 2);
  test::RunSeconds(1.5);
  pool->Remove(*object);
  // A reused object keeps the lifetime of its first Get, counted anew. Taken again at 1.5 s it
  // lives for 2 s, until 3.5, and not for the 5 asked for here. The checks fall at 3.4 and 3.6.
  ASSERT_EQ(pool->Get({}, 5), object);
  const SceneObject* endless = pool->Get({}, 0);
  test::RunSeconds(1.9);
  EXPECT_TRUE(object->Active());
  test::RunSeconds(0.2);
  EXPECT_FALSE(object->Active());
  EXPECT_TRUE(endless->Active());
}

}  // namespace
}  // namespace moonleaf
