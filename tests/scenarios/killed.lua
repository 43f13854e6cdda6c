-- Usage: killed.lua portal|offer
-- Plays a chapter, and kills the process half-way: between two rooms, or with an offer open.
local menus = require("lib.menus")

local HALF_WAY, MOST_FRAMES = 4, 10 * 60 * 60
local moments = {
  portal = function() return drive.battle().isLeaving end,
  offer = function() return drive.find("LevelWakeUI") end,
}

menus.setUpAccount({ level = 150 })
menus.enter("chapter", 1)
drive.autoplay(true)
drive.wait(function() return drive.battle().room >= HALF_WAY and moments[arg[1]]() end, MOST_FRAMES)
drive.frames(2)
os.execute("kill -KILL $PPID")
