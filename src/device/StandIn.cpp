/*
 * Shows a panel of choices and defers answers by a frame. Ask builds the panel, fills in its texts
 * and returns at once; the answer comes later, when a button's click destroys the panel and runs
 * that choice's action. Later starts a task on an object of its own, so callers need no component
 * to wait for the next frame.
 */
#include "device/StandIn.h"

#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace moonleaf::StandIn {
namespace {

// The panel is the phone's, not the game's, so it uses none of the game's content.
constexpr char kPanel[] = R"({
  "components": {"Canvas": {"sortingOrder": 1000000}},
  "children": {
    "backdrop": {"components": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#1c2030"}}},
    "title": {"components": {
      "RectTransform": {"position": [0, 130], "size": [900, 64]}, "Text": {"fontSize": 44}}},
    "text": {"components": {
      "RectTransform": {"position": [0, 30], "size": [760, 100]},
      "Text": {"fontSize": 26, "color": "#aab2cc"}}},
    "choices": {
      "components": {"RectTransform": {"position": [0, -110], "size": [900, 72]}, "RowLayout": {"spacing": 32}},
      "children": {"choice": {
        "active": false,
        "components": {"RectTransform": {"size": [300, 72]}, "Image": {"color": "#3d4666"}, "Button": {}},
        "children": {"label": {"components": {"RectTransform": {"anchor": "stretch"}, "Text": {"fontSize": 28}}}}
      }}}}})";

void AddButton(SceneObject& panel, Choice choice) {
  const SceneObject& pattern = *panel.Find("choices/choice");
  // The pattern is inactive and stays so; each copy joins the same row and must be switched on to
  // be seen.
  SceneObject& button = pattern.Copy(pattern.Parent());
  button.SetName(choice.name);
  button.SetActive(true);
  button.Find("label")->Require<Text>().SetText(choice.label);
  button.Require<Button>().onClick.Connect([&panel, action = std::move(choice.action)] {
    panel.DestroyNow();
    action();
  });
}

// The action is taken by value, so the coroutine keeps it after Later has returned; a reference
// would dangle by the next frame.
Task RunNextFrame(Action action) {
  co_await NextFrame();
  action();
}

}  // namespace

void Ask(const std::string& title, const std::string& text, std::vector<Choice> choices) {
  SceneObject& panel = Template("StandIn", ParseJson(kPanel), nullptr).Instantiate();
  panel.Find("title")->Require<Text>().SetText(title);
  panel.Find("text")->Require<Text>().SetText(text);
  for (Choice& choice : choices) AddButton(panel, std::move(choice));
}

void Later(Action action) {
  static Ref<Component> host;
  // Made on first use, and again whenever the Ref has become empty.
  if (!host) host = SceneObject::Create("[Phone]").Add<Component>();
  host->StartTask(RunNextFrame(std::move(action)));
}

}  // namespace moonleaf::StandIn
