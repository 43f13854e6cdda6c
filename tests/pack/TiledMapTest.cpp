/*
 * Checks how Tiled maps become room prefabs. The fixture writes a theme, a block piece and a
 * monster. PackRoom wraps the given layers in a map and packs it, and the tests then read the room
 * from its bundle or look at the errors. Maps measure in pixels from the top left with y pointing
 * down, while rooms use units of 100 pixels from the centre with y pointing up.
 */
#include <gmock/gmock.h>

#include "Packer.h"
#include "battle/scene/BioWave.h"
#include "engine/assets/AssetBundle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

namespace moonleaf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TiledMapTest : public testing::Test {
 protected:
  TiledMapTest() {
    // The block has no theme of its own, so the moss in its tag must come from this prefab, which
    // the room extends. Width and height are filled in from the map or the object.
    Put("Map/_theme.prefab.json", R"({"variables": {"theme": "moss"},
        "components": {"BoxCollider": {"size": ["$width", "$height"]}}})");
    Put("Map/_pieces/block.prefab.json", R"({"variables": {"name": "land", "kind": "plain"},
        "tag": "$theme/$kind", "components": {"BoxCollider": {"size": ["$width", "$top*4-0.5"]}}})");
    Put("Monster/_imp.prefab.json", R"({"components": {"BoxCollider": {"size": [1, 1]}}})");
  }

  void Put(const std::string& path, std::string_view text) {
    WriteFile(options_.source / path, text);
  }

  // A room of 1000 x 600.
  std::vector<std::string> PackRoom(const std::string& layers) {
    // 50 x 20 and 30 x 20 pixels make a room of 10 x 6 units.
    Put("Map/room.tmj", R"({"width": 50, "height": 30, "tilewidth": 20, "tileheight": 20,
        "properties": [{"name": "extends", "value": "Map/_theme"}], "layers": [)" +
                            layers + "]}");
    return pack::Pack(options_).errors;
  }

  // The objects are JSON members of a list separated by commas, and an empty string makes an empty
  // layer.
  static std::string Layer(const std::string& name, const std::string& objects) {
    return R"({"type": "objectgroup", "name": ")" + name + R"(", "objects": [)" + objects + "]}";
  }

  test::TempFolder folder_;
  pack::Options options_{.source = folder_ / "source", .out = folder_ / "out", .isGame = false};
};

TEST_F(TiledMapTest, PlacesSizesAndChangesItsObjects) {
  // The first object has an empty name and the second none, so both fall back on the piece's own
  // name, land. The piece may be given as type or as class.
  const std::string terrain = Layer("terrain", R"(
      {"id": 1, "type": "block", "name": "", "x": 0, "y": 500, "width": 200, "height": 100},
      {"id": 2, "class": "block", "x": 500, "y": 300, "width": 200, "height": 100, "rotation": 90,
       "properties": [{"name": "kind", "value": "icy"}, {"name": "flip", "value": true},
                      {"name": "BoxCollider.offset", "value": "[1, 2]"}]})");
  const std::string imp = R"({"id": 3, "type": "Monster/_imp", "x": 600, "y": 500, "point": true})";
  ASSERT_THAT(PackRoom(terrain + "," + Layer("wave 1", imp) + "," + Layer("wave 2", "")),
              IsEmpty());

  const auto bundle = AssetBundle::LoadFromFile(options_.out / "Bundles/Linux/map/room.ab");
  const auto room = bundle->LoadAsset<Template>("room");
  const SceneObject& root = room->Root();
  EXPECT_EQ(root.Require<BoxCollider>().Size(), Vec2(10, 6));

  const SceneObject& plain = *root.Find("terrain/land");
  // The centre is at pixel (100, 550), so x is (100 - 500) / 100 = -4 and y is (300 - 550) / 100 =
  // -2.5.
  EXPECT_EQ(plain.Position(), Vec2(-4, -2.5f));
  // $top is half the height of 1 unit, so the expression gives 0.5 x 4 - 0.5 = 1.5.
  EXPECT_EQ(plain.Require<BoxCollider>().Size(), Vec2(2, 1.5f));
  EXPECT_EQ(plain.Tag(), "moss/plain");

  // Both blocks are called land and Find gave the first, so this one is taken by its index.
  const SceneObject& turned = root.Find("terrain")->Child(1);
  EXPECT_EQ(turned.Name(), "land");
  // Tiled turns an object clockwise about its top left corner. From (500, 300) the centre offset
  // (100, 50) becomes (-50, 100), which is pixel (450, 400) and so (-0.5, -1).
  EXPECT_EQ(turned.Position(), Vec2(-0.5f, -1));
  EXPECT_EQ(turned.LocalScale(), Vec2(-1, 1));
  EXPECT_EQ(turned.Require<BoxCollider>().Offset(), Vec2(1, 2));
  EXPECT_EQ(turned.Tag(), "moss/icy");

  const auto& waves = root.Find("bio")->Require<BioWave>().wave;
  // The second wave has no monsters but still counts.
  ASSERT_EQ(waves.size(), 2u);
  // The point at pixel 500 is at y = -2 and marks the feet. The collider is 1 high, so its centre
  // ends up half a unit above.
  EXPECT_NEAR(waves[0]->Child(0).Position().y, -1.5f, 0.03f);
}

TEST_F(TiledMapTest, NamesTheLayerAndTheObjectAtFault) {
  // The first fault is a piece without a prefab, and the second sets a variable that the block
  // does not declare.
  const std::pair<std::string, std::string> faults[] = {
      {R"("type": "blok")", "Map/_pieces/blok.prefab.json"},
      {R"("type": "block", "properties": [{"name": "knd", "value": 1}])", "no variable \"knd\""}};
  for (const auto& [members, message] : faults) {
    const std::string object = R"({"id": 7, "x": 0, "y": 0, "point": true, )" + members + "}";
    // Exactly one error must come back, and it must lead to the object by its layer and id.
    EXPECT_THAT(PackRoom(Layer("terrain", object)),
                ElementsAre(AllOf(HasSubstr("terrain.object 7"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace moonleaf
