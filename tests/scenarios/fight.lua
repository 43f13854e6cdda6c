-- The hero plays the first room of the first chapter by keyboard, once with each weapon: runs,
-- jumps twice, up through the plank and onto it, drops through it, aims at the monster in sight
-- and kills it. With a folder as its argument it saves a picture of each fight.
local hands = require("lib.hands")
local menus = require("lib.menus")
local maps = require("lib.maps")

local WEAPONS = { shuriken = 100101, crossbow = 100201, bow = 100301 }
local ROOM = { name = "Map1_1", chapter = 1, room = 1, group = 1 }
local SPAWN = { x = 260, y = 540 } -- map pixels, y down
local PLANK = { left = 400, right = 580, top = 410 }
local STANDING, AIR_PRESS, MOST_FRAMES = 0.5, 16, 1800

local function wear(item)
  if GetWearEquipID(1) == item then return end
  local verdict
  import("Net/Session").request("wear", { item = item }, function(isGranted, reason)
    verdict = isGranted or reason
  end)
  assert(drive.wait(function() return verdict end) == true, "cannot wear " .. item)
end

-- The plank in the world, from where the hero stands at the start.
local function plankSeenFrom(start)
  local function x(pixels) return start.x + (pixels - SPAWN.x) / 100 end
  local top = start.y - STANDING - (PLANK.top - SPAWN.y) / 100
  return { left = x(PLANK.left), right = x(PLANK.right), top = top }
end

local function worldScale(object)
  local scale = 1
  while object do
    scale, object = scale * object.localScale.x, object.parent
  end
  return scale
end

local function isOn(plank, place)
  return place.x > plank.left and place.x < plank.right
    and math.abs(place.y - plank.top - STANDING) < 0.05
end

-- Runs right below the plank, and jumps twice, up through it and onto it.
local function climb(plank)
  drive.key("Right", true)
  drive.wait(function() return drive.battle().place.x >= (plank.left + plank.right) / 2 end)
  drive.key("Right", false)
  drive.frames(10)
  for _ = 1, 2 do
    hands.press("Space", AIR_PRESS)
    drive.frames(2)
  end
  local top = drive.battle().place.y
  drive.wait(function()
    local place = drive.battle().place
    top = math.max(top, place.y)
    return place.y < top and isOn(plank, place)
  end)
  assert(top > plank.top + STANDING + 1, "the second jump has not lifted the hero over the plank")
end

local function dropThrough(ground)
  hands.press("Down", 3)
  drive.wait(function() return math.abs(drive.battle().place.y - ground) < 0.05 end)
end

local function fight(weapon)
  wear(WEAPONS[weapon])
  maps.enter(ROOM, { immortal = true })
  drive.wait(function() return not Globals.gameScene:IsCloseControl() end)
  local start = drive.battle()
  climb(plankSeenFrom(start.place))
  dropThrough(start.place.y)

  local target = drive.wait(function()
    local aim = drive.battle().target
    return aim and aim.isSeen and aim
  end)
  local number = drive.wait(function()
    return drive.find("SubNormalVal") or drive.find("SubCritVal")
  end)
  drive.frames(12)
  assert(worldScale(number) > 0.3, "the damage number is too small to read")
  hands.picture(weapon)
  drive.wait(function() return drive.battle().monsters < start.monsters end, MOST_FRAMES)
  print(("weapon=%s aimed=%.1f,%.1f damage=%d"):format(
    weapon, target.place.x, target.place.y, drive.battle().damage))

  Globals.OpenMainScene()
  drive.wait(function() return not Globals.gameScene end)
  drive.ready()
end

menus.setUpAccount({ items = { [WEAPONS.crossbow] = 1, [WEAPONS.bow] = 1 } })
for _, weapon in ipairs({ "shuriken", "crossbow", "bow" }) do fight(weapon) end
