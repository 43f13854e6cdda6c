-- Lets the bot play the run that has been entered, and leaves it as a player would.
local menus = require("lib.menus")

local FRAMES_PER_ROOM = 6 * 60 * 60 -- more means that the bot or the game is stuck
local PANEL_FRAMES = 150 -- for a result panel's entrance

local runs = {}

local function resultPanel() return drive.find("ResultUI") or drive.find("NoviceResultUI") end

-- Plays up to the result panel, and gives the last drive.battle(); `onRoom` gets each first one.
function runs.playToResult(onRoom)
  drive.autoplay(true)
  repeat
    local start = drive.wait(drive.battle)
    if onRoom then onRoom(start) end
    local function hasMovedOn() return resultPanel() or drive.battle().room ~= start.room end
    local frames = 0
    while not hasMovedOn() do
      drive.frames(10)
      frames = frames + 10
      local now = drive.battle()
      assert(frames < FRAMES_PER_ROOM,
        ("stuck in room %d, %s, at %.1f, %.1f"):format(now.room, now.map, now.place.x, now.place.y))
    end
  until resultPanel()
  drive.autoplay(false)
  return drive.battle()
end

function runs.leaveResult()
  local back = resultPanel().name .. "/back"
  drive.frames(PANEL_FRAMES)
  drive.click(back)
  if Globals.gameScene then
    menus.awaitWindow("ArenaRankUp")
    drive.frames(PANEL_FRAMES)
    drive.click("ArenaRankUp/accept")
    drive.frames(PANEL_FRAMES)
    if Globals.gameScene then drive.click(back) end
  end
  menus.awaitMenu()
end

return runs
