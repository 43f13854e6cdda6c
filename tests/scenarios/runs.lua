-- From the menu into each kind of run and back, and the answers that the battle waits for.
local menus = require("lib.menus")
menus.setUpAccount({ runs = 1, chapters = { 10, 10 }, bestScore = 300 })

local function leave()
  Globals.OpenMainScene()
  menus.awaitMenu()
end

-- The saved run is offered, and given up only on the player's word.
assert(not menus.enter("elite", 2))
local map = drive.battle().map
assert(Globals.playMode == Globals.GamePlayMode.Elite and drive.battle().chapter == 2)
leave()
assert(menus.textOf("Main/continue/Text") == "Continue: Elite 2, room 1")
drive.click("Main/tabs/chapters")
menus.open("chapterPage/chapter3/enter", "ShowMessage")
drive.click("ShowMessage/decline")
assert(menus.enter("arena") and drive.battle().map == map)
leave()
menus.open("chapterPage/chapter3/enter", "ShowMessage")
drive.click("ShowMessage/accept")
drive.wait(drive.battle)
assert(Globals.playMode == Globals.GamePlayMode.Chapter and drive.battle().chapter == 3)
drive.ready()
Globals.ClearGameSceneHistory(false)
leave()

-- Gives the scripts' answer to a call, which from now on goes here in place of the battle.
local function answerTo(ask, relay)
  local real, answer = Globals, nil
  local function note(...)
    answer = {}
    for i, value in ipairs({ ... }) do answer[i] = tostring(value) end
  end
  Globals = setmetatable({ [relay] = note }, { __index = real })
  ask()
  assert(not answer, "answered from inside the call")
  drive.wait(function() return answer end)
  Globals = real
  return table.concat(answer, " ")
end

local function revive(payment)
  return answerTo(function() Network.Instance:RequestRevive(payment) end, "RevivePlayer")
end

local function buySeal() return answerTo(function() SendReplaceads(4) end, "Replaceads") end

local function finishArena(score)
  local function report() SendArenaFightOver(2, 9001, "[]", "{}", score) end
  return answerTo(report, "ArenaFightOvercb")
end

menus.enter("arena")
assert(revive(2) == "true 2" and revive(2) == "false 2" and revive(3) == "true 3")
assert(buySeal() == "4" and buySeal() == "0" and Globals.baseInfo.jade == 10)

local rivals = import("Game/Account").rivals
assert(finishArena(rivals[2].score) == "0 3 true", "a rival wins a tie")
assert(finishArena(1) == "0 3 false")
assert(finishArena(rivals[1].score - 5) == "5 2 true")
assert(finishArena(rivals[1].score + 1) == "0 1 true")
assert(Globals.selfAreanScore == rivals[1].score + 1)
