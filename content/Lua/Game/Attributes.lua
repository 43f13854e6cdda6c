-- What a weapon and the account's level add to the hero, as lists of { id, value }.
local Attributes = { HEALTH = 101, ATTACK = 201 }

local HEALTH_PER_LEVEL, ATTACK_PER_LEVEL = 12, 1

function Attributes.nameOf(id) return I18N.Get(AttrTypeSettings.Get(id).Language) end

function Attributes.ofWeapon(item)
  local row, list = EquipmentSettings.Get(item), {}
  if not row then return list end
  for id, value in (row.BasicAttribute .. "|" .. row.ExtraAttribute):gmatch("(%d+)%^([^|]+)") do
    list[#list + 1] = { id = tonumber(id), value = tonumber(value) }
  end
  return list
end

function Attributes.ofLevel(level)
  if level <= 1 then return {} end
  return {
    { id = Attributes.HEALTH, value = (level - 1) * HEALTH_PER_LEVEL },
    { id = Attributes.ATTACK, value = (level - 1) * ATTACK_PER_LEVEL },
  }
end

return Attributes
