// The vocabulary of the battle. The enums' numbers appear in the settings tables.
#pragma once

#include <memory>

#include "engine/core/OrderedMap.h"

namespace moonleaf {

enum class BioType { player, normal, boss, Npc };
enum class TeamType { Neutra, Our, Enemy };
enum class AtkType { melee, ranged, all };
enum class PlatformType { ground, air };
enum class HurtType { bump, bullet, fire, poison, thunder, ice };

// Values by attribute id.
using AttrMap = OrderedMap<int, float>;

class AttrTypeGroup;
class Bio;
class Monster;
class NoodlesBook;
class Player;
class Skill;

using SkillPtr = std::shared_ptr<const Skill>;
using NoodlesBookPtr = std::shared_ptr<const NoodlesBook>;

}  // namespace moonleaf
