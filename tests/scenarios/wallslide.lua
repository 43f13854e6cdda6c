-- The hero, who has learned to cling to walls, jumps at the barrier at the end of the first room,
-- holds on to it, slides down and lands at its foot: in a puff of dust, with its shadow back under
-- its feet. With a folder as its argument it saves a picture of the landing.
local hands = require("lib.hands")
local menus = require("lib.menus")
local maps = require("lib.maps")

local ROOM = { name = "Map1_1", chapter = 1, room = 1, group = 1 }
local CLINGING = 713 -- the attribute
local SPAWN_X, BARRIER_X = 2.6, 11.4 -- in the map, from its left edge
local MOST_FRAMES = 600

menus.setUpAccount()
maps.enter(ROOM, { immortal = true })
Globals.AddAttrExt(CLINGING, 1, "test")
drive.wait(function() return not Globals.gameScene:IsCloseControl() end)
local start = drive.battle().place
local barrier = start.x + BARRIER_X - SPAWN_X

drive.key("Right", true)
drive.wait(function() return drive.battle().place.x > barrier - 1.5 end)
hands.press("Space", 20)
local top = start.y
drive.wait(function()
  local place = drive.battle().place
  top = math.max(top, place.y)
  return place.y < top - 0.5
end)
assert(barrier - drive.battle().place.x < 0.4, "the hero has not reached the barrier")
assert(not drive.find("Player/shadow"), "the shadow stays on the ground while the hero is up")
assert(not drive.find("luodi"), "dust before the landing")

local frames = 0
drive.wait(function()
  frames = frames + 1
  return math.abs(drive.battle().place.y - start.y) < 0.05
end, MOST_FRAMES)
assert(frames > 30, "the hero has fallen and not slid")
assert(drive.find("luodi"), "no dust of a landing")
assert(drive.find("Player/shadow"), "no shadow after the landing")
drive.frames(6)
hands.picture("wallslide")
drive.key("Right", false)
print(("top=%.1f slid=%d frames"):format(top - start.y, frames))
