-- Usage: map.lua MAP|CHAPTER [ROOM] [immortal] [strong] [elite]
-- The bot plays one map (such as Map1_3) or every map of a chapter (such as 1) with a new hero, and
-- must reach the portal. A map is played as the first room that draws it, or else as ROOM.
local maps = require("lib.maps")

local wanted, options = assert(arg[1], "which map?"), {}
for i = 2, #arg do options[tonumber(arg[i]) and "room" or arg[i]] = tonumber(arg[i]) or true end

Store.SetString("account", '{"level":1,"tutorialDone":true,"chapters":[10,10,10]}')
drive.ready()
drive.wait(function() return drive.find("Main") end)

local played, failed = 0, 0
for _, map in ipairs(maps.ofChapter(tonumber(wanted:match("%d+")), options.elite)) do
  if map.name == wanted or tonumber(wanted) then
    map.room, played = options.room or map.room, played + 1
    if maps.play(map, options) ~= "portal" then failed = failed + 1 end
  end
end
assert(played > 0, "no room draws " .. wanted)
assert(failed == 0, failed .. " of the maps were not finished")
