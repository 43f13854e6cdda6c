// The characters that talk through a window of the scripts.
#include "battle/combat/NoodlesBook.h"
#include "battle/weapons/Bullet.h"
#include "support/Panels.h"

namespace moonleaf::test {
namespace {

// Leaves its reply, and a way to close it, in globals.
constexpr char kScript[] = R"(
  local Window = { OnInit = function() end }
  function Window:OnOpen(...)
    reply = select(-1, ...)
    close = function() UIModule.Instance:CloseWindow(self.Controller.UIName) end
  end
  function Window.new() return setmetatable({}, { __index = Window }) end
  return Window
)";

// Gives each character's window the script above, so that a test can answer as the player would by
// calling the stored reply from Lua, without any real interface.
class CharactersTest : public PanelsFixture {
 protected:
  CharactersTest() {
    for (const std::string name : {"Cat", "Altar", "NoodlesShop", "Mystery"}) {
      game_.InstallAsset("ui/" + name, "template",
                         R"({"components": {"Canvas": {}, "UIWindowAsset": {}}})");
      game_.InstallScript("UI/" + name, kScript);
    }
  }

  // The args are Lua source, pasted into both calls. The second reply must have no effect, which
  // the callers check in the saved values. Clearing reply at the end makes the next call wait for
  // a new window instead of finding the old answer.
  void AnswerTwice(const std::string& args) {
    ASSERT_TRUE(RunUntil([&] { return game_.Lua("return reply ~= nil").AsBool(); }));
    EXPECT_TRUE(Scene().IsCloseControl());
    game_.Lua(Format("close() reply({0}) reply({0}) reply = nil", args));
    EXPECT_FALSE(Scene().IsCloseControl());
  }

  // The active ones in the whole world.
  template <class Part>
  static std::vector<Part*> Everywhere() {
    std::vector<Part*> all;
    for (const SceneObject* top : World::TopObjects())
      std::ranges::copy(top->GetAllBelow<Part>(), std::back_inserter(all));
    return all;
  }

  // Compares the whole text, colour tags included.
  static bool IsShown(std::string_view text) {
    return std::ranges::any_of(Everywhere<Text>(),
                               [text](Text* shown) { return shown->GetText() == text; });
  }

  // As a map with a cat would bring it.
  static SceneObject& HideACat(bool isDeadDestroy = true) {
    // The cat becomes a sibling of the hero and is switched off before InitRoom looks through the
    // room, so it starts out hidden.
    SceneObject& parent = *Hero().Owner().Parent();
    SceneObject& cat = Globals::LoadSync<Template>("Monster/luckycat.prefab")->Instantiate(&parent);
    cat.Require<Bio>().isDeadDestroy = isDeadDestroy;
    cat.SetActive(false);
    cat.SetPosition(Hero().Owner().Position() + 2.0f * kRight);
    Scene().characters.InitRoom(parent);
    return cat;
  }
};

// Four meetings, each answered twice, must leave one grant each. The altar's refusal adds no
// skill, yet that visit is stored in UseBio like the others, hence four ids.
TEST_F(CharactersTest, EachWindowGrantsOnce) {
  Begin();
  Meet("altar");
  AnswerTwice("true, 1001");
  Meet("altar");
  AnswerTwice("false");
  Meet("mysteryman");
  AnswerTwice("true");
  EXPECT_TRUE(RunUntil([] { return IsShown("<color=#00ff00>Arena score +5%</color>"); }));
  Meet("ramen_house");
  // Set between the meeting and the answer, so that the amount is known: this book heals 50.
  Scene().characters.curNoodlesBook = std::make_shared<NoodlesBook>(11, "101-50#1", 0);
  const float before = Hero().attr->curHp;
  AnswerTwice("true");
  RunSeconds(0.5);
  EXPECT_EQ(Hero().attr->curHp, before + 50);
  EXPECT_EQ(RunSave::SkillBag.Get(), "1001");
  EXPECT_EQ(RunSave::MysteryUsedNum.Get(), 1);
  EXPECT_EQ(RunSave::NoodlesBag.Get(), "11^0");
  EXPECT_EQ(RunSave::UseBio.Get(), "901|902|903|904");
}

TEST_F(CharactersTest, TheirWindowsLockTheControlsHoweverTheyOpened) {
  Begin();
  ASSERT_FALSE(Scene().IsCloseControl());
  // Opened straight from a script, without meeting the character, so the lock cannot depend on the
  // meeting.
  game_.Lua("UIModule.Instance:OpenWindow('Altar', function() end)");
  ASSERT_TRUE(RunUntil([&] { return game_.Lua("return reply ~= nil").AsBool(); }));
  EXPECT_TRUE(Scene().IsCloseControl());
}

// Also a cat that would stay on the map when used up.
TEST_F(CharactersTest, TheCatComesToAClearedRoomAndNeverPaysAgain) {
  for (const bool isDeadDestroy : {true, false}) {
    // Starts each round as a new run; otherwise the second would remember the cat of the first.
    Globals::ClearGameSceneHistory(false);
    Begin();
    HideACat(isDeadDestroy);
    ClearRoom();
    // Read after the room is cleared, so that the monsters' coins are already in and the cat's 50
    // is the whole difference.
    const int coins = Scene().run.dropCoin;
    AnswerTwice("102, 50");
    EXPECT_EQ(RunSave::DropCoin.Get(), coins + 50);

    // Begins again without clearing the history, so the run is resumed and knows that its cat was
    // used.
    Begin();
    const SceneObject& cat = HideACat(isDeadDestroy);
    bool isOver = false;
    // The check must still call back, or whatever waits for the cat would hang, but the cat has to
    // stay hidden and the controls open.
    Scene().characters.CheckLuckycat([&] { isOver = true; });
    RunSeconds(2);
    EXPECT_TRUE(isOver) << isDeadDestroy;
    EXPECT_FALSE(cat.Active()) << isDeadDestroy;
    EXPECT_FALSE(Scene().IsCloseControl()) << isDeadDestroy;
  }
}

TEST_F(CharactersTest, TheNinjaThrowsForTheHeroAtItsFirstTouchOnly) {
  Begin();
  const auto thrown = [] { return !Everywhere<Bullet>().empty(); };
  ASSERT_FALSE(thrown());
  SceneObject& ninja = Globals::LoadSync<Template>("Monster/ninja_shuriken.prefab")
                           ->Instantiate(Hero().Owner().Parent());
  // Placing it on the hero is the touch.
  ninja.SetPosition(Hero().GetPos());
  ASSERT_TRUE(RunUntil(thrown));
  EXPECT_FALSE(ninja.Find("Filp")->Active());
  EXPECT_EQ(RunSave::UseBio.Get(), ToText(ninja.Require<Bio>().id));

  // The first throw hid this part. It is shown again by hand so that a second throw would betray
  // itself by hiding it once more.
  ninja.Find("Filp")->SetActive(true);
  // The ninja is taken away for a few frames first, so that coming back is a new contact and not
  // the old one continuing.
  ninja.SetPosition(Hero().GetPos() + 3.0f * kRight);
  RunFrames(5);
  ninja.SetPosition(Hero().GetPos());
  RunFrames(5);
  EXPECT_TRUE(ninja.Find("Filp")->Active());
}

}  // namespace
}  // namespace moonleaf::test
