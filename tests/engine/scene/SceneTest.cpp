/*
 * Runs scene objects, components, tasks and signals through frames and checks the order and number
 * of the calls they make. Probe notes its hooks in the shared list calls, under the name its owner
 * has at that moment, and can run a callback from its update. Many cases end an object from inside
 * its own code, where the engine must neither go on calling it nor skip the others. Frames run at
 * 60 a second, so times can be turned into counts.
 */
#include <gmock/gmock.h>

#include "engine/core/Signal.h"
#include "engine/scene/World.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace moonleaf {
namespace {

using testing::ElementsAre;

// Lives as long as the program, so older notes stay until a test clears them.
std::vector<std::string> calls;

class Probe : public Component {
 public:
  Action onUpdate;
  Signal<> poked;

 private:
  void Note(const char* hook) { calls.push_back(Owner().Name() + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate() override {
    Note("update");
    // Comes last because the callback may destroy this probe.
    Invoke(onUpdate);
  }
};

Probe& NewProbe(const char* name, SceneObject* parent = nullptr) {
  return SceneObject::Create(name, parent).Add<Probe>();
}

TEST(Scene, HooksRunInOrderAndOnlyOnceTheObjectIsActive) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetActive(false);
  const Ref<Probe> probe = NewProbe("a", &parent);
  test::RunFrames(1);
  EXPECT_THAT(calls, ElementsAre());

  parent.SetActive(true);
  // Create and enable have already run inside SetActive under the old name, while start waits for
  // the next frame and so shows the new one.
  probe->Owner().SetName("b");
  parent.Destroy();
  // Destroy only marks the object; it still gets its start and update before it goes at the end of
  // the frame.
  EXPECT_TRUE(probe);
  test::RunFrames(2);
  EXPECT_THAT(calls,
              ElementsAre("a create", "a enable", "b start", "b update", "b disable", "b destroy"));
  EXPECT_FALSE(probe);
  NewProbe("takes the freed slots");
  // The stale reference must throw rather than reach a newcomer that may sit in the same slot.
  EXPECT_THROW(probe->Enabled(), std::logic_error);
}

TEST(Scene, AnUpdateMayDestroyAddAndThrow) {
  Probe& first = NewProbe("first");
  Probe& second = NewProbe("second");
  NewProbe("third");
  test::RunFrames(1);
  calls.clear();
  first.onUpdate = [&] {
    second.Owner().DestroyNow();
    first.Owner().DestroyNow();
    NewProbe("late");
    throw std::runtime_error("oops");
  };
  test::ExpectError("oops");
  test::RunFrames(1);
  // Second is gone before its turn. Late is created and enabled on the spot and started in this
  // frame, but gets no update in it. Third still has its turn after the exception.
  EXPECT_THAT(calls, ElementsAre("first update", "second disable", "second destroy",
                                 "first disable", "first destroy", "late create", "late enable",
                                 "third update", "late start"));
  EXPECT_EQ(World::ObjectCount(), 2);
}

// Leavers leave gaps that are closed only now and then; those who stay keep their turns in between.
TEST(Scene, UpdatesKeepTheirOrderWhileOthersLeaveAndCome) {
  std::vector<Probe*> probes;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) {
    probes.push_back(&NewProbe(name));
  }
  const auto updates = [] {
    // Returns the names of those updated, in order, and empties calls for the next round.
    std::vector<std::string> updated;
    for (const std::string& call : calls) {
      if (call.ends_with(" update")) updated.push_back(call.substr(0, call.find(' ')));
    }
    calls.clear();
    return updated;
  };
  test::RunFrames(1);
  updates();
  for (const int leaver : {4, 0, 8, 2}) {
    probes[leaver]->Owner().DestroyNow();
  }
  test::RunFrames(1);
  EXPECT_THAT(updates(), ElementsAre("b", "d", "f", "g", "h", "j"));

  probes[9]->Owner().DestroyNow();
  NewProbe("k");
  test::RunFrames(2);
  EXPECT_THAT(updates(), ElementsAre("b", "d", "f", "g", "h", "k", "b", "d", "f", "g", "h", "k"));

  probes[5]->Owner().SetActive(false);
  probes[5]->Owner().SetActive(true);
  test::RunFrames(1);
  // Coming back from inactivity costs f its old turn and puts it behind k.
  EXPECT_THAT(updates(), ElementsAre("b", "d", "g", "h", "k", "f"));
}

TEST(Scene, DelayedDestructionFollowsGameTime) {
  const Ref<SceneObject> object = SceneObject::Create("doomed");
  object->Destroy(1);
  // Two seconds at scale 0 must not count towards the delay of 1, so the object lives through the
  // next 0.9.
  Time::SetScale(0);
  test::RunSeconds(2);
  Time::SetScale(1);
  test::RunSeconds(0.9);
  EXPECT_TRUE(object);
  test::RunSeconds(0.2);
  EXPECT_FALSE(object);
}

TEST(Scene, SiblingsThatGoTogetherLeaveTheOthersInOrder) {
  SceneObject& parent = SceneObject::Create("parent");
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) SceneObject::Create(name, &parent);
  parent.Find("d")->Destroy();
  parent.Find("a")->Destroy();
  parent.Find("e")->Destroy(1);
  test::RunFrames(1);
  std::vector<std::string> names;
  for (const SceneObject* child : parent.Children()) names.push_back(child->Name());
  EXPECT_THAT(names, ElementsAre("b", "c", "e", "f"));
}

TEST(Scene, ReparentingKeepsTheChosenPlace) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetPosition({10, 0});
  parent.SetLocalScale({-2, 2});
  SceneObject& child = SceneObject::Create("child");
  child.SetPosition({4, 2});
  child.SetParent(&parent);
  // (4 - 10) / -2 = 3 and 2 / 2 = 1.
  EXPECT_EQ(child.LocalPosition(), Vec2(3, 1));
  EXPECT_EQ(child.Scale(), Vec2(1, 1));

  parent.SetRotation(90);
  // The scaled offset (-6, 2), turned by 90 degrees, is (-2, -6), and the parent stands at (10,
  // 0).
  EXPECT_EQ(child.Position(), Vec2(8, -6));
  EXPECT_EQ(child.Right(), kUp);
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
  child.SetParent(nullptr, Keep::LocalPlace);
  EXPECT_EQ(child.Position(), Vec2(3, 1));
}

Task Count(int* steps, Wait (*wait)()) {
  while (true) {
    ++*steps;
    co_await wait();
  }
}

TEST(Tasks, WaitsFollowTheirClocks) {
  Probe& host = NewProbe("host");
  int frames = 0, scaled = 0, unscaled = 0, ends = 0;
  host.StartTask(Count(&frames, NextFrame));
  host.StartTask(Count(&scaled, [] { return Seconds(0.5f); }));
  host.StartTask(Count(&unscaled, [] { return UnscaledSeconds(0.5f); }));
  host.StartTask(Count(&ends, EndOfFrame));
  test::RunSeconds(1);
  Time::SetScale(0);
  test::RunSeconds(1);
  // Each task takes its first step inside StartTask. The 120 frames add 120 steps, the one scaled
  // second adds 2, and the two unscaled seconds add 4.
  EXPECT_THAT((std::array{frames, scaled, unscaled, ends}), ElementsAre(121, 3, 5, 121));
}

TEST(Tasks, DieWithADeactivationHoweverShort) {
  Probe& host = NewProbe("host");
  int steps = 0;
  const TaskHandle task = host.StartTask(Count(&steps, NextFrame));
  // Disabling the component alone leaves the task running, so the next frame brings the second
  // step.
  host.SetEnabled(false);
  test::RunFrames(1);
  // Deactivating the object ends the task at once, and reactivating it does not bring the task
  // back.
  host.Owner().SetActive(false);
  host.Owner().SetActive(true);
  test::RunFrames(1);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(task.IsRunning());
}

Task DestroyAndFail(Ref<SceneObject> object) {
  co_await Frames(2);
  object->DestroyNow();
  throw std::runtime_error("inner");
}

Task Outer(Ref<SceneObject> object) {
  // The awaited task's exception is rethrown here and ends this task as well.
  co_await DestroyAndFail(object);
  ADD_FAILURE() << "the exception ends the awaiting task too";
}

Task After(TaskHandle other, bool* done) {
  co_await other;
  *done = true;
}

TEST(Tasks, MayDestroyTheirHostAndBeAwaited) {
  Probe& host = NewProbe("host");
  bool done = false;
  // The waiter needs a host of its own, since the other one is destroyed. Awaiting a handle only
  // waits for the end, so the exception does not reach it.
  NewProbe("waiter").StartTask(After(host.StartTask(Outer(host.Owner())), &done));
  test::ExpectError("inner");
  test::RunFrames(1);
  EXPECT_FALSE(done);
  test::RunFrames(1);
  EXPECT_TRUE(done);
}

// The cue is taken by value, yet firing the caller's copy wakes this task, so copies share one
// state.
Task PassTwice(Cue cue, int* steps) {
  ++*steps;
  co_await cue;
  ++*steps;
  co_await cue;
  ++*steps;
}

TEST(Tasks, GoOnInsideTheCallThatFiresTheirCueUnlessStopped) {
  Probe& host = NewProbe("host");
  int steps = 0, stoppedSteps = 0;
  const Cue cue, late;
  host.StartTask(PassTwice(cue, &steps));
  TaskHandle stopped = host.StartTask(PassTwice(late, &stoppedSteps));
  test::RunFrames(2);
  EXPECT_EQ(steps, 1);
  cue.Fire();
  // One Fire passes both waits: a cue stays fired, so the second co_await goes straight on.
  EXPECT_EQ(steps, 3);
  stopped.Stop();
  late.Fire();
  test::RunFrames(1);
  EXPECT_EQ(stoppedSteps, 1);
}

Task Nest(Task inner, bool* after) {
  co_await inner;
  *after = true;
}

// One that has stopped waiting makes way for another.
TEST(Tasks, ACueRefusesASecondWaiter) {
  Probe& host = NewProbe("host");
  int stoppedSteps = 0, firstSteps = 0, secondSteps = 0, nestedSteps = 0;
  bool afterNested = false;
  const Cue cue;
  host.StartTask(PassTwice(cue, &stoppedSteps)).Stop();
  host.StartTask(PassTwice(cue, &firstSteps));
  test::ExpectError("one waiter");
  host.StartTask(PassTwice(cue, &secondSteps));
  // The refusal is thrown inside the inner task and ends the outer one too.
  host.StartTask(Nest(PassTwice(cue, &nestedSteps), &afterNested));
  EXPECT_EQ(test::CountLogged("one waiter"), 2);
  cue.Fire();
  EXPECT_EQ(firstSteps, 3);
  EXPECT_THAT((std::array{stoppedSteps, secondSteps, nestedSteps}), ElementsAre(1, 1, 1));
  EXPECT_FALSE(afterNested);
}

// Ends the host from within the task it runs. The second wait must never return.
Task EndItsHost(SceneObject* host, std::function<void(SceneObject&)> end) {
  co_await NextFrame();
  end(*host);
  co_await NextFrame();
  ADD_FAILURE() << "the task outlives its host's end";
}

// A delayed destruction lets the object finish the frame in which it was asked for.
TEST(Scene, AnObjectMayEndItselfInsideItsOwnUpdateTaskOrSignal) {
  const struct {
    std::function<void(SceneObject&)> end;
    // How many more times the object is updated after the signal has ended it.
    int updatesAfterPoke;
  } endings[] = {{[](SceneObject& object) { object.DestroyNow(); }, 0},
                 {[](SceneObject& object) { object.Destroy(); }, 1},
                 {[](SceneObject& object) { object.SetActive(false); }, 0}};
  for (const auto& [end, updatesAfterPoke] : endings) {
    calls.clear();
    Probe& updating = NewProbe("updating");
    updating.onUpdate = [&] { end(updating.Owner()); };
    Probe& tasked = NewProbe("tasked");
    tasked.StartTask(EndItsHost(&tasked.Owner(), end));
    Probe& poked = NewProbe("poked");
    poked.poked.Connect(poked.Owner(), [&] { end(poked.Owner()); });
    test::RunFrames(2);
    poked.poked();
    test::RunFrames(2);
    EXPECT_EQ(std::ranges::count(calls, "updating update"), 1);
    // The task resumes after the updates of the first frame, so even DestroyNow leaves one update
    // counted.
    EXPECT_EQ(std::ranges::count(calls, "tasked update"), 1);
    // Two frames ran before the signal fired.
    EXPECT_EQ(std::ranges::count(calls, "poked update"), 2 + updatesAfterPoke);
    EXPECT_EQ(std::ranges::count(calls, "poked disable"), 1);
  }
}

TEST(Signals, ListenersMayChangeOrDestroyTheSignal) {
  auto signal = std::make_unique<Signal<int>>();
  std::vector<int> heard;
  SceneObject& owner = SceneObject::Create("owner");
  const int once = signal->Connect([&](int value) {
    signal->Disconnect(once);
    // Listeners added during a call are first heard in the next one; otherwise this one would
    // already end the signal in the first call.
    signal->Connect([&](int) { signal.reset(); });
    signal->Connect([&](int) { ADD_FAILURE() << "the signal is gone"; });
    heard.push_back(value);
  });
  signal->Connect(owner, [&](int value) { heard.push_back(-value); });
  (*signal)(1);
  // Takes the owner's listener with it, so no -2 is heard.
  owner.DestroyNow();
  (*signal)(2);
  // In the second call the signal is destroyed by its first remaining listener, and the one after
  // it must not run.
  EXPECT_THAT(heard, ElementsAre(1, -1));
  EXPECT_FALSE(signal);
}

}  // namespace
}  // namespace moonleaf
