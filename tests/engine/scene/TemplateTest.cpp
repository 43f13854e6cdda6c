/*
 * Checks that JSON object descriptions turn into live objects, and that described classes can be
 * called by name. Gadget and its relatives are described at namespace scope, so the names that the
 * JSON strings use are registered before a test runs. Read flattens a JSON text over a small
 * built-in base and gives back a Template, which the tests then instantiate, copy or load as a
 * scene. Refusals are compared by a part of their message, because the place and the reason are
 * what an author of such JSON gets to see. The last test leaves templates aside and goes through
 * ClassInfo directly.
 */
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"

namespace moonleaf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Angry };

struct Link {
  Ref<SceneObject> to;
  float weight = 1;
};

class Gadget : public Component {
 public:
  // Adds to the count instead of replacing it, so the total shows which calls arrived: 7 with 10
  // and 100 added gives 117.
  void Add(int amount) { count += amount; }

  int count = 0;
  int countAtCreation = 0;
  Mood mood = Mood::Calm;
  Ref<Gadget> partner;
  std::vector<Link> links;
  std::shared_ptr<Template> spare;
  Event<int> onPoke;

 private:
  // Looks at the partner during creation, so countAtCreation tells whether references were wired
  // and the partner's fields filled in before this ran. Without a partner it stays 0.
  void OnCreate() override { countAtCreation = partner ? partner->count : 0; }
};

// Initialised in the order written, so Mood and Link are described before Gadget, whose fields use
// them.
const DescribeEnum<Mood> kMood("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
const auto kLink = Describe<Link>("Link").Field("to", &Link::to).Field("weight", &Link::weight);
// What is given as a Field can be set from a template. A Property cannot: countAtCreation is
// refused below with "has no such field". The two Add entries share a name and are told apart by
// their argument, a number or another Gadget.
const auto kGadget =
    Describe<Gadget, Component>("Gadget")
        .Field("count", &Gadget::count)
        .Field("mood", &Gadget::mood)
        .Field("partner", &Gadget::partner)
        .Field("links", &Gadget::links)
        .Field("spare", &Gadget::spare)
        .Field("onPoke", &Gadget::onPoke)
        .Property("countAtCreation", &Gadget::countAtCreation)
        .Method("Add", &Gadget::Add)
        .Method("Add", [](Gadget& gadget, Gadget& other) { gadget.Add(other.count); })
        .Static("Apply",
                [](std::function<int(int)> f, std::optional<int> x) { return f(x.value_or(20)); });

// Its Add hides both of Gadget's.
struct BigGadget final : Gadget {};
// The lambda calls the inherited C++ Add, so hiding concerns calls by name alone. Without the
// second argument the amount counts ten times: 2 becomes 20.
const auto kBigGadget =
    Describe<BigGadget, Gadget>("BigGadget")
        .Method("Add", [](BigGadget& gadget, int amount, std::optional<int> times) {
          gadget.Add(amount * times.value_or(10));
        });

Template Read(std::string_view json) {
  // Stands in for reading other templates from disk. "loop" names itself as its base and so would
  // never end; every other path yields the same base, with a count of 7, an angry mood and two
  // children.
  const auto findSource = [](const std::string& path) {
    if (path == "loop") return ParseJson(R"({"extends": "loop"})");
    return ParseJson(R"({"tag": "base", "components": {"Gadget": {"count": 7, "mood": "Angry"}},
                         "children": {"kept": {}, "dropped": {}}})");
  };
  return {"Things/thing.prefab", Template::Flatten(ParseJson(json), findSource), nullptr};
}

TEST(Template, ExtendsNestsAndWiresEachCopyToItself) {
  // Null removes the inherited child "dropped", and Gadget's count of 1 overrides the 7 while the
  // mood is kept from the base. "part" and "part#2" are two children that are both named "part";
  // the suffix serves to tell them apart in references.
  const Template thing = Read(R"({
    "extends": "base",
    "components": {"Gadget": {"count": 1, "partner": "part#2", "links": [{"to": "kept"}]}},
    "children": {
      "dropped": null,
      "part": {"position": [1, 2]},
      "part#2": {"extends": "base", "children": {"button": {"components": {"Gadget#poker": {
        "onPoke": ["part#2:Gadget.Add", ["..:Gadget.Add", 100], ["part:SceneObject.SetActive", false]]
      }}}}}}})");
  SceneObject& first = thing.Instantiate();
  // Once the first "part" has another name, the path "part/button" leads to the second one. The
  // renaming also shows that the copy's wiring follows objects and not names.
  first.Find("part")->SetName("renamed");
  // A listener connected by code must stay behind when the object is copied. Were it carried over,
  // poking the copy would fail the test.
  first.Find("part/button")->Require<Gadget>().onPoke.Connect([](int) { FAIL(); });
  SceneObject& second = first.Copy();

  Gadget& gadget = second.Require<Gadget>();
  EXPECT_EQ(second.Name(), "thing");
  EXPECT_EQ(second.Tag(), "base");
  EXPECT_EQ(second.Find("dropped"), nullptr);
  EXPECT_EQ(gadget.mood, Mood::Angry);
  // The 7 is the partner's count, not this gadget's own 1, so the partner was wired and filled
  // before OnCreate.
  EXPECT_EQ(gadget.countAtCreation, 7);
  EXPECT_EQ(gadget.links.at(0).to.Get(), second.Find("kept"));

  // The first listener passes on the event's 10 and the second its own fixed 100, both to the
  // Gadget of "part#2": 7 + 10 + 100 = 117. The third switches off the other part. The original
  // must notice none of it.
  second.Find("part/button")->Require<Gadget>().onPoke(10);
  EXPECT_EQ(gadget.partner->count, 117);
  EXPECT_EQ(first.Require<Gadget>().partner->count, 7);
  EXPECT_FALSE(second.Find("renamed")->Active());
  EXPECT_TRUE(first.Find("renamed")->Active());
}

TEST(Template, ABadOneIsRefusedWithFileFieldAndReason) {
  // The first case spells out the whole message, from the path of the template down to the field;
  // the others check just the part that is special to them. The last text is broken JSON, where a
  // line number takes the place of a field path.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": {"a": {"components": {"Gadget": {"count": 1.5}}}}})",
       "Things/thing.prefab: children.a.components.Gadget.count: expected a whole number, got 1.5"},
      {R"({"components": {"Gizmo": {}}})", "components.Gizmo: there is no such component"},
      {R"({"components": {"Gadget": {"countAtCreation": 1}}})", "Gadget has no such field"},
      {R"({"components": {"Gadget": {"mood": "Glad"}}})", "mood: expected a value of Mood"},
      {R"({"components": {"Gadget": {"links": [{"to": "x"}]}}})", "links.0.to: nothing"},
      {R"({"components": {"Gadget": {"spare": "x"}}})", "spare: there is no Template \"x\""},
      {R"({"components": {"Gadget": {"onPoke": ["Gadget.Sub"]}}})", "no method Gadget.Sub"},
      {R"({"layer": "Nowhere"})", "layer: expected a layer"},
      {R"({"postion": [0, 0]})", "postion: objects have no such member"},
      {R"({"extends": "loop"})", "loop extends itself"},
      {"{\n\"a\": }", "line 2"},
  };
  for (const auto& [json, message] : cases) {
    // The init-capture makes an ordinary variable of json, since lambdas could not capture
    // structured bindings before C++20.
    EXPECT_THAT([json = json] { Read(json); }, ThrowsMessage<ValueError>(HasSubstr(message)));
  }
}

TEST(Template, AScenesObjectsGoWithItUnlessKept) {
  World::LoadScene(Read(R"({"children": {"stays": {}, "goes": {"children": {"too": {}}}}})"));
  // The scene's children stand at the top level of the world, without a common parent.
  EXPECT_EQ(World::Find("goes")->Parent(), nullptr);
  World::KeepAcrossScenes(*World::Find("stays"));
  EXPECT_TRUE(World::UnloadScene("thing"));
  // The name is used up by the first unloading. "too" went along with its parent "goes", which
  // leaves one object.
  EXPECT_FALSE(World::UnloadScene("thing"));
  EXPECT_EQ(World::ObjectCount(), 1);
  EXPECT_NE(World::Find("stays"), nullptr);
}

TEST(Descriptions, CallsPickAnOverloadAndRefuseBadArguments) {
  Gadget& gadget = SceneObject::Create("gadget").Add<Gadget>();
  Described* self = &gadget;
  const ClassInfo& type = gadget.Class();
  type.Call("Add", self, ToValues(2));
  // Picks the overload that takes a Gadget, here the gadget itself: 2 + 2 = 4.
  type.Call("Add", self, ToValues(gadget));
  EXPECT_EQ(gadget.count, 4);

  const std::function twice = [](int x) { return 2 * x; };
  // A static needs no object, hence the null. The missing second argument arrives as an empty
  // optional, so the function gets 20 and returns 40.
  EXPECT_EQ(type.Call("Apply", nullptr, ToValues(twice)), ToValues(40));
  EXPECT_THAT([&] { type.Call("Add", self, ToValues(gadget.Owner())); },
              ThrowsMessage<ValueError>(HasSubstr("Gadget.Add: argument 1: expected")));
  // A method without an object has to be refused before its body runs, as Add would write through
  // the null pointer.
  EXPECT_THROW(type.Call("Add", nullptr, ToValues(1)), ValueError);

  BigGadget& big = gadget.Owner().Add<BigGadget>();
  big.Class().Call("Add", static_cast<Described*>(&big), ToValues(2));
  EXPECT_EQ(big.count, 20);
  // Gadget has an overload for this argument, but the lookup stops at BigGadget's own Add.
  EXPECT_THROW(big.Class().Call("Add", static_cast<Described*>(&big), ToValues(gadget)),
               ValueError);
}

}  // namespace
}  // namespace moonleaf
