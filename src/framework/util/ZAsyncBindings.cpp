/*
 * Describes the chains, their manager and the component base for scripts. The local functions take
 * script values and pick the C++ overload; for steps, the number of declared parameters decides,
 * since a script function carries no other type. Start and Thread hand their step to the chain's
 * Then, and WaitFinish gives a RunningTask, which RunTask accepts in turn.
 */
#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/LuaState.h"
#include "framework/util/RunningTask.h"
#include "framework/util/ZAsync.h"
#include "framework/util/ZAsyncManager.h"

namespace moonleaf {
namespace {

using Chain = ZAsync::Chain;

// An outcome that scripts pass around.
struct CCoroutineState : Described {
  bool IsOk = false;
  Value Param;
};

// A function without parameters is a plain action; any other is given `next` and `kill`.
Chain Then(ZAsync& chain, const Value& step) {
  if (LuaState::ParameterCount(step) == 0) return chain.Then(FromValue<Action>(step));
  // From one declared parameter on, the function has to call `next` itself, or the chain stays at
  // this step.
  return chain.Then(FromValue<std::function<void(Action, Action)>>(step));
}

// Without a step the result is an idle chain, which starts the first step added to it at once.
Chain Start(const Value& step) {
  const Chain chain = ZAsync::Start();
  return step.IsNil() ? chain : Then(*chain, step);
}

// Lua belongs to the main thread, so a script's work runs there, a frame later. With two
// parameters it is given `param` and `next`.
Chain Thread(ZAsync& chain, const Value& work, const Value& param) {
  const int parameters = LuaState::ParameterCount(work);
  chain.WaitForFrames(1);
  // A function() ends its step by returning and a function(next) by calling `next`, both without
  // `param`; only a function(param, next) goes on to the line below.
  if (parameters < 2) return Then(chain, work);
  return chain.Then([=](Action next) { work.Call({param, ToValue(next)}); });
}

Chain When(ZAsync& chain, const Value& condition, float timeout) {
  // Rejecting here puts the error into the adding call instead of a later poll.
  if (!condition.IsFunction()) condition.Reject("a function");
  const auto holds = [condition] {
    const ValueList results = condition.Call();
    // Follows Lua's idea of truth: only nil and false fail, so 0 and an empty text hold. A
    // function that returns nothing counts as false.
    return !results.empty() && !results[0].IsNil() && results[0] != Value(false);
  };
  return chain.When(holds, timeout);
}

// A script can poll the result through isRunning, or give it to RunTask so that another chain
// waits for this one.
std::shared_ptr<RunningTask> WaitFinish(ZAsync& chain) {
  return std::make_shared<RunningTask>(chain.WaitFinish());
}

const auto kState = Describe<CCoroutineState>("CCoroutineState")
                        .Static("new", [] { return std::make_shared<CCoroutineState>(); })
                        .Property("IsOk", &CCoroutineState::IsOk)
                        .Property("Param", &CCoroutineState::Param);

// The property asks the handle at each reading, so a script sees the task's present state.
const auto kRunningTask =
    Describe<RunningTask>("RunningTask").Property("isRunning", [](RunningTask& task) {
      return task.handle.IsRunning();
    });

// Start, Then, When, Thread and WaitFinish are the local functions above, not the members of
// ZAsync with the same names. Until is bound to When, as both wait for the condition to become
// true.
const auto kZAsync =
    Describe<ZAsync>("ZAsync")
        .Static("Start", Start)
        .Static("AddMainThreadCall", &ZAsync::AddMainThreadCall)
        .Property("IsFinished", &ZAsync::IsFinished)
        .Method("Then", Then)
        .Method("When", When)
        .Method("Until", When)
        .Method("Thread", Thread)
        .Method("RunTask",
                [](ZAsync& chain, RunningTask& task) { return chain.RunTask(task.handle); })
        .Method("WaitForFrames", &ZAsync::WaitForFrames)
        .Method("WaitForSeconds", &ZAsync::WaitForSeconds)
        .Method("WaitForEndOfFrame", &ZAsync::WaitForEndOfFrame)
        .Method("WaitFinish", WaitFinish);

// CachedTransform and CachedSceneObject both give the owning object. Delete destroys that object,
// at once or after the given time, while DeleteSelf removes just the component.
const auto kZBehaviour =
    Describe<ZBehaviour, Component>("ZBehaviour")
        .StaticProperty("IsApplicationQuited", &ZBehaviour::IsApplicationQuited)
        .StaticProperty("ApplicationQuitEvent", &ZBehaviour::ApplicationQuitEvent)
        .StaticProperty("StaticDestroyEvent", &ZBehaviour::StaticDestroyEvent)
        .Property("DestroyEvent", &ZBehaviour::DestroyEvent)
        .Property("CachedTransform", &ZBehaviour::Owner)
        .Property("CachedSceneObject", &ZBehaviour::Owner)
        .Property("IsDestroyed", &ZBehaviour::IsDestroyed)
        .Property("TimeScale", &ZBehaviour::TimeScale, &ZBehaviour::SetTimeScale)
        .Method("Delete",
                [](ZBehaviour& self, std::optional<float> time) { self.Delete(time.value_or(0)); })
        .Method("DeleteSelf", &ZBehaviour::DeleteSelf);

// Names ZBehaviour as the base and lists no members of its own.
const auto kZAsyncManager = Describe<ZAsyncManager, ZBehaviour>("ZAsyncManager");

}  // namespace
}  // namespace moonleaf
