-- The hero's skeleton in the menus, holding the weapon that is worn.
local Account = import("Game/Account")

local SUFFIXES = { "", "_nu", "_gong" } -- by ArmsType

local Hero = {}

local function suffix() return SUFFIXES[EquipmentSettings.Get(Account.data.weapon).ArmsType] end

function Hero.idle(skeleton) skeleton:Play("idle" .. suffix(), true) end

function Hero.showOff(skeleton)
  skeleton:Play("attack" .. suffix() .. "2", false)
  skeleton:Queue("idle" .. suffix(), true)
end

return Hero
