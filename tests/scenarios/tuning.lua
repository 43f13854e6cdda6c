-- Usage: tuning.lua [CHAPTER] [elite] [still]
-- The bot plays a chapter with a new account, which has only been let in. Try many a --seed.
-- A still hero never moves in a fight: the bot only answers the panels and walks to the portal.
local menus = require("lib.menus")
local runs = require("lib.runs")

local chapter, mode, isStill = tonumber(arg[1] or 1), "chapter", false
for i = 2, #arg do
  if arg[i] == "still" then isStill = true else mode = arg[i] end
end
local cleared = {}
for earlier = 1, mode == "elite" and chapter or chapter - 1 do cleared[earlier] = 10 end
menus.setUpAccount({ chapters = #cleared > 0 and cleared or nil })

local STILL_MINUTES = 15 -- a still hero who lasts this long is taken to be stuck
local PANELS = { "WakeUI", "LevelWakeUI", "HealthUI", "ReviveUI", "SealUI", "MsgBox", "StandIn" }

local function hasPanel()
  for _, name in ipairs(PANELS) do
    if drive.find(name) then return true end
  end
  return false
end

local reports = menus.recordReports()
menus.enter(mode, chapter)
local start = Time.frameCount
local function minutes() return (Time.frameCount - start) / 3600 end

-- Stands still until the run ends or time is up, and gives the last drive.battle().
local function standStill()
  local now
  repeat
    drive.frames(5)
    now = drive.battle()
    drive.autoplay(hasPanel() or now.isCleared or now.isLeaving)
  until #reports > 0 or minutes() > STILL_MINUTES
  drive.autoplay(false)
  return now
end

local battle = isStill and standStill() or runs.playToResult(function(now)
  print(("room=%d health=%d damage=%d minutes=%.1f"):format(
    now.room, now.health, now.damage, minutes()))
end)
local outcome = #reports == 0 and "stuck"
  or reports[1].ending == import("Game/Rules").Ending.Cleared and "cleared" or "lost"
print(("outcome=%s room=%d map=%s damage=%d minutes=%.1f"):format(
  outcome, battle.room, battle.map, battle.damage, minutes()))
