-- Usage: play.lua tutorial|chapter|elite|arena [CHAPTER]
-- A whole run with an account that can win it, from the menu to the result and back. The account
-- must get exactly what the battle has reported. A run that the data folder holds is continued.
local menus = require("lib.menus")
local runs = require("lib.runs")

local STRONG_LEVEL = 150
local ARENA_ROOMS = 10
local HEALTH_PERCENT, ATTACK_PERCENT = 102, 206
local REVIVE_CONFIG = 10

local mode, chapter = assert(arg[1], "which mode?"), tonumber(arg[2] or 1)
menus.setUpAccount(mode == "tutorial" and { tutorialDone = false }
  or { level = STRONG_LEVEL, chapters = { 10, 10, 10 } })
local Rules, Session = import("Game/Rules"), import("Net/Session")

-- Gives a table that keeps up with what the bot pays for its revives, by item.
local function recordSpending()
  local prices, request, spent = ComConfigSettings.Get(REVIVE_CONFIG), Session.request, {}
  local function pay(item, price) spent[item] = (spent[item] or 0) + price end
  function Session.request(name, fields, onAnswer)
    if fields.payment == Rules.Payment.Jade then pay(Rules.Item.Jade, prices.Param2) end
    if fields.payment == Rules.Payment.ReviveCoin then pay(Rules.Item.ReviveCoin, prices.Param3) end
    request(name, fields, onAnswer)
  end
  return spent
end

-- The arena ends only with the hero.
local function weakenInTime(battle)
  if mode ~= "arena" or battle.room <= ARENA_ROOMS then return end
  Globals.InitAttrExt()
  Globals.AddAttrExt(HEALTH_PERCENT, -0.9, "test")
  Globals.AddAttrExt(ATTACK_PERCENT, -0.5, "test")
end

local before, reports, spent = menus.holdings(), menus.recordReports(), recordSpending()
if mode ~= "tutorial" then
  print(menus.enter(mode, chapter) and "continued" or "started")
elseif not Globals.gameScene then
  import("Game/Runs").start(Globals.GamePlayMode.Chapter, Rules.TUTORIAL)
end
local battle = runs.playToResult(weakenInTime)
runs.leaveResult()

assert(#reports == 1, "a run is reported once")
local report, account = reports[1], menus.account()
print(("room=%d damage=%d items=%s"):format(battle.room, battle.damage, report.items))
assert(report.ending == Rules.Ending.Cleared, "the run was lost")
menus.assertGranted(before, reports, spent)
assert(not drive.find("Main/continue"), "the finished run is still on offer")
if mode == "tutorial" then
  assert(account.tutorialDone)
elseif mode == "arena" then
  assert(battle.room >= ARENA_ROOMS and report.score > 0 and account.bestScore >= report.score)
elseif mode == "elite" then
  assert(account.elites[battle.chapter] == Rules.roomsOf(battle.chapter))
end
