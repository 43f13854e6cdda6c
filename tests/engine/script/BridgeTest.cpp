// The classes that BridgeTest.lua plays with.
#include <map>

#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "support/LuaSuite.h"

namespace moonleaf {
namespace {

// The values leave a gap, so a number is neither the position in the list nor sure to have a name:
// 2 belongs to no mood.
enum class Mood { Calm = 1, Angry = 3 };

// The constructor and destructor keep count at the number of living pets, foxes included, which
// lets a script see when one is freed. A pet held by favourite stays alive, and counted, until
// that pointer lets go.
struct Pet : Described {
  Pet() { ++count; }
  ~Pet() override { --count; }

  static inline int count = 0;
  static inline std::shared_ptr<Pet> favourite;

  std::string name;
  Mood mood = Mood::Calm;
  std::vector<int> tricks;
  std::map<int, float> weights;
  std::function<int(int)> onFed;
};

struct Fox : Pet {};

const auto kMood =
    DescribeEnum<Mood>("Zoo.Pet.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

// Feed relies on onFed being set, since calling an empty std::function throws
// std::bad_function_call. Bite's text has a per cent sign, which printf-style formatting would
// take for a conversion.
const auto kPet = Describe<Pet>("Zoo.Pet")
                      .StaticProperty("count", [] { return Pet::count; })
                      .StaticProperty("favourite", &Pet::favourite)
                      .Static("Echo", [](Varargs args) { return args; })
                      .Static("DestroyNow", [](SceneObject& object) { object.DestroyNow(); })
                      .Static("Doubler", [] { return std::function([](int n) { return 2 * n; }); })
                      .Property("name", &Pet::name)
                      .Property("mood", &Pet::mood)
                      .Property("tricks", &Pet::tricks)
                      .Property("weights", &Pet::weights)
                      .Property("onFed", &Pet::onFed)
                      .Method("Feed", [](Pet& pet, int food) { return pet.onFed(food); })
                      .Method("Bite", [](Pet&) { throw std::runtime_error("100% ouch"); });

// Of the two classes just this one can be made by a script, and it is handed over in a shared_ptr.
const auto kFox =
    Describe<Fox, Pet>("Zoo.Fox").Static("new", [] { return std::make_shared<Fox>(); });

// Defined last, so the descriptions above are initialised before the suite is.
const test::LuaSuite kSuite("engine/script/BridgeTest.lua");

}  // namespace
}  // namespace moonleaf
