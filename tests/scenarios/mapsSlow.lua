-- Every map of the chapters and the arena can be cleared and left by a hero who has learned
-- nothing.
local maps = require("lib.maps")

Store.SetString("account", '{"level":1,"tutorialDone":true,"chapters":[10,10,10]}')
drive.ready()
drive.wait(function() return drive.find("Main") end)

local TUTORIAL = 0
-- A rest room's row gives no level, and so no skill that would help with the way out.
local QUIET_ROOM = 5

local unfinished = {}
for _, group in ipairs(MapGroupSettings.GetAll()) do
  for name in group.Prefab:gmatch("[^|]+") do
    local map = {
      name = name, chapter = tonumber(name:match("%d+")), room = QUIET_ROOM, group = group.GroupId,
    }
    if map.chapter ~= TUTORIAL and maps.play(map, { immortal = true }) ~= "portal" then
      unfinished[#unfinished + 1] = name
    end
  end
end
assert(#unfinished == 0, "not finished: " .. table.concat(unfinished, ", "))
