-- Lets the bot play the run that has been entered, and leaves it as a player would.
local menus = require("lib.menus")

local FRAMES_PER_ROOM = 6 * 60 * 60 -- more means that the bot or the game is stuck
local PANEL_FRAMES = 150 -- for a result panel's entrance

local HEALTH_PERCENT, ATTACK_PERCENT = 102, 206
local ARENA_ROOMS = 10
local REVIVE_CONFIG = 10

local runs = {}

-- The arena ends only with the hero, who grows stronger with every room: from its tenth room on,
-- `battle`, a first drive.battle() of a room, weakens him more and more.
function runs.weakenInArena(battle)
  if battle.room <= ARENA_ROOMS then return end
  local past = (battle.room - ARENA_ROOMS) / ARENA_ROOMS
  Globals.InitAttrExt()
  Globals.AddAttrExt(HEALTH_PERCENT, -math.min(0.9 + 0.09 * past, 0.99), "test")
  Globals.AddAttrExt(ATTACK_PERCENT, -math.min(0.5 + 0.4 * past, 0.9), "test")
end

-- From now on `pay(item, price)` hears of what each revive costs the account.
function runs.onRevivePayment(pay)
  local Rules, Session = import("Game/Rules"), import("Net/Session")
  local prices, request = ComConfigSettings.Get(REVIVE_CONFIG), Session.request
  function Session.request(name, fields, onAnswer)
    if fields.payment == Rules.Payment.Jade then pay(Rules.Item.Jade, prices.Param2) end
    if fields.payment == Rules.Payment.ReviveCoin then pay(Rules.Item.ReviveCoin, prices.Param3) end
    request(name, fields, onAnswer)
  end
end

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
