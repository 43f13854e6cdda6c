-- The menu that each way out of a battle leads back to looks and moves as it does at a start:
-- after the tutorial, a run left half-way, a lost run and a run given up.
local menus = require("lib.menus")

local ROLLED = 60 -- frames for the purse's numbers to reach their counts
local NOTICE_SHOWN = 150 -- frames of a menu's notice, of the 180 that it lasts
local RUN_ROOMS, RUN_COINS = 6, 234

menus.setUpAccount({ chapters = { 10 }, items = { [102] = 13 } })
local Rules = import("Game/Rules")

local function isMoving(path, read)
  local first = read(assert(drive.find(path), path))
  for _ = 1, 2 do
    drive.frames(7)
    if read(drive.find(path)) ~= first then return true end
  end
  return false
end

local function y(object) return object.localPosition.y end
local function x(object) return object.position.x end
local function scale(object) return object.localScale.x end

-- What has gone wrong with the menu, or "" when nothing has.
local function faults()
  menus.awaitMenu()
  drive.frames(ROLLED)
  local found = {}
  for _, path in ipairs({ "Main/title", "Main/board" }) do
    if scale(drive.find(path)) ~= 1 then found[#found + 1] = path .. " is shrunk" end
  end
  local motions = { { "Main/title/logo", y }, { "Main/mist", x } }
  if drive.find("Main/continue") then motions[#motions + 1] = { "Main/continue", scale } end
  for _, motion in ipairs(motions) do
    if not isMoving(table.unpack(motion)) then found[#found + 1] = motion[1] .. " stands still" end
  end
  for _, counter in ipairs(drive.find("ResourceBar/purse").children) do
    local shown, count = menus.textOf("ResourceBar/" .. counter.name .. "/Text"),
      menus.count(Rules.Item[counter.name])
    if shown ~= tostring(count) then
      found[#found + 1] = ("the purse shows %s %s of %d"):format(shown, counter.name, count)
    end
  end
  return table.concat(found, ", ")
end

local function assertLikeAtStart(road)
  local found = faults()
  assert(found == "", road .. ": " .. found)
end

local function awaitBattle()
  drive.wait(function() return Globals.gameScene end, 6000)
  drive.ready()
end

assertLikeAtStart("a start")

import("Game/Runs").start(Globals.GamePlayMode.Chapter, Rules.TUTORIAL)
awaitBattle()
Globals.gameScene:ShowNoviceResultUI()
drive.wait(function() return drive.find("NoviceResultUI/back") end)
drive.frames(90)
drive.click("NoviceResultUI/back")
assertLikeAtStart("the tutorial")

menus.enter("chapter", 1)
Globals.OpenMainScene()
assertLikeAtStart("a run left half-way")
assert(drive.find("Main/continue"), "the run is not kept")

-- The run goes on in a later room with coins picked up, and the hero dies; the experience of
-- the rooms passed brings a level, whose notice the menu shows for as long as any other, in its
-- own place clear of the bar.
Store.SetInt("Pass", RUN_ROOMS)
Store.SetInt("DropCoin", RUN_COINS)
local level = menus.account().level
local coins = menus.count(Rules.Item.Coin)
assert(menus.enter())
drive.find("PlayerParent/Player"):GetComponent("Player"):SetHP(0, nil, true)
local function offered() return drive.find("ReviveUI/close") or drive.find("ResultUI/back") end
drive.wait(offered, 900)
drive.frames(150)
if drive.find("ReviveUI/close") then
  drive.click("ReviveUI/close")
  drive.wait(function() return drive.find("ResultUI/back") end, 900)
  drive.frames(150)
end
drive.click("ResultUI/back")
drive.frames(NOTICE_SHOWN)
assert(#drive.find("ResourceBar/notices").children == 1,
  "the notice of a new level has gone, or covers the bar")
assert(menus.account().level > level, "the run brought no level")
assert(menus.count(Rules.Item.Coin) >= coins + RUN_COINS, "the run brought no coins")
assertLikeAtStart("a lost run")

menus.enter("chapter", 1)
drive.click("PauseBtn")
drive.wait(function() return drive.find("PauseUI/Home") end)
drive.frames(30)
drive.click("PauseUI/Home")
drive.wait(function() return drive.find("ExitUI/quit") end)
drive.frames(30)
drive.click("ExitUI/quit")
assertLikeAtStart("a run given up")

-- A window that a battle opens turns on in the next battle too.
local function openAltar()
  UIModule.Instance:OpenWindow("Altar", function() end)
  menus.awaitWindow("Altar")
end
local function rotation(object) return object.localRotation end
menus.enter("chapter", 1)
openAltar()
UIModule.Instance:CloseWindow("Altar")
Globals.OpenMainScene()
menus.enter()
openAltar()
assert(isMoving("Altar/rays", rotation), "the altar's rays stand still")
