-- Usage: tuning.lua [CHAPTER] [elite]
-- The bot plays a chapter with a new account, which has only been let in. Try many a --seed.
local menus = require("lib.menus")
local runs = require("lib.runs")

local chapter, mode = tonumber(arg[1] or 1), arg[2] or "chapter"
local cleared = {}
for earlier = 1, mode == "elite" and chapter or chapter - 1 do cleared[earlier] = 10 end
menus.setUpAccount({ chapters = #cleared > 0 and cleared or nil })

local reports = menus.recordReports()
menus.enter(mode, chapter)
local start = Time.frameCount
local function minutes() return (Time.frameCount - start) / 3600 end
local battle = runs.playToResult(function(now)
  print(("room=%d health=%d damage=%d minutes=%.1f"):format(
    now.room, now.health, now.damage, minutes()))
end)
local isCleared = reports[1].ending == import("Game/Rules").Ending.Cleared
print(("outcome=%s room=%d map=%s damage=%d minutes=%.1f"):format(
  isCleared and "cleared" or "lost", battle.room, battle.map, battle.damage, minutes()))
