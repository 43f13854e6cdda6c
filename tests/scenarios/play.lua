-- Usage: play.lua tutorial|chapter|elite|arena [CHAPTER]
-- A whole run with an account that can win it, from the menu to the result and back. The account
-- must get exactly what the battle has reported. A run that the data folder holds is continued.
local menus = require("lib.menus")
local runs = require("lib.runs")

local STRONG_LEVEL = 150
local ARENA_ROOMS = 10

local mode, chapter = assert(arg[1], "which mode?"), tonumber(arg[2] or 1)
menus.setUpAccount(mode == "tutorial" and { tutorialDone = false }
  or { level = STRONG_LEVEL, chapters = { 10, 10, 10 } })
local Rules = import("Game/Rules")

local before, reports, spent = menus.holdings(), menus.recordReports(), {}
runs.onRevivePayment(function(item, price) spent[item] = (spent[item] or 0) + price end)
if mode ~= "tutorial" then
  print(menus.enter(mode, chapter) and "continued" or "started")
elseif not Globals.gameScene then
  import("Game/Runs").start(Globals.GamePlayMode.Chapter, Rules.TUTORIAL)
end
local battle = runs.playToResult(mode == "arena" and runs.weakenInArena or nil)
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
