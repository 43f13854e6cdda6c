-- Usage: rooms.lua [chapter|elite|arena] [MINUTES]
-- The bot plays every map of the three chapters, of their elite rooms or of the arena (all three
-- when none is named), each as the first room that draws it, with a hero who cannot die and hits
-- hard, so that only reach holds it up. A room that it has not left within MINUTES (3) fails, by
-- name. Try many a --seed (docs/testing.md).
local maps = require("lib.maps")

local ARENA = -1
local CHAPTERS = { 1, 2, 3 }

local modes, minutes = {}, 3
for _, word in ipairs(arg) do
  if tonumber(word) then minutes = tonumber(word) else modes[#modes + 1] = word end
end
if #modes == 0 then modes = { "chapter", "elite", "arena" } end

Store.SetString("account", '{"level":1,"tutorialDone":true,"chapters":[10,10,10]}')
drive.ready()
drive.wait(function() return drive.find("Main") end)

local stuck = {}
for _, mode in ipairs(modes) do
  local options = {
    elite = mode == "elite", arena = mode == "arena", immortal = true, strong = true,
    minutes = minutes,
  }
  for _, chapter in ipairs(mode == "arena" and { ARENA } or CHAPTERS) do
    for _, map in ipairs(maps.ofChapter(chapter, options.elite)) do
      if maps.play(map, options) ~= "portal" then
        stuck[#stuck + 1] = ("%s %s in room %d"):format(mode, map.name, map.room)
      end
    end
  end
end
assert(#stuck == 0, "not left in time: " .. table.concat(stuck, ", "))
