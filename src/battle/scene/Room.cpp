#include "battle/scene/Room.h"

#include "battle/creature/Monster.h"
#include "battle/globals/Globals.h"
#include "engine/scene/Template.h"
#include "framework/log/Log.h"
#include "framework/settings/Settings.h"

namespace moonleaf {

Monster* Room::AddBio(int id, Vec2 pos, std::shared_ptr<AttrTypeGroup> oldAttr) {
  const BioSetting* row = BioSettings::Get(id);
  const auto pattern =
      row ? Globals::LoadSync<Template>("Monster/" + row->Name + ".prefab") : nullptr;
  if (!pattern) {
    Log::Error("Creature {0} has no row or no template", id);
    return nullptr;
  }
  SceneObject& object = pattern->Instantiate(map ? map->Find("bio/MonsterParent") : nullptr);
  object.SetName(row->Name);
  object.SetPosition(pos);
  auto& monster = object.Require<Monster>();
  monster.oldAttr = std::move(oldAttr);
  monster.InitBaseConfig();
  curMonsterList.emplace_back(monster);
  return &monster;
}

}  // namespace moonleaf
