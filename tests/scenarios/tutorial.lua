-- A new player does, by keyboard, just what each step of the tutorial says, and ends in the menu.
-- With a folder as its argument it saves a picture of each step.
local hands = require("lib.hands")
local menus = require("lib.menus")

local TAP, HOLD, LANDING, READING = 3, 25, 50, 130 -- frames

local function shows(step)
  local title = drive.find("NoviceUI/title")
  return title and title:GetComponent("Text").text == I18N.Get("guide_" .. step)
end

local function read(step)
  drive.wait(function() return shows(step) end)
  drive.frames(READING)
  assert(shows(step), "step " .. step .. " has closed by itself")
  hands.picture(step)
end

local function runUntil(condition)
  drive.key("Right", true)
  drive.wait(condition, 1200)
  drive.key("Right", false)
end

local function runTo(x) runUntil(function() return drive.battle().place.x >= x end) end
local function runToRoom(room) runUntil(function() return drive.battle().room == room end) end
local function runToStep(step) runUntil(function() return shows(step) end) end

-- Jumps to the right, once for each length of press.
local function leap(...)
  drive.key("Right", true)
  for _, frames in ipairs({ ... }) do
    hands.press("Space", frames)
    drive.frames(2)
  end
  drive.frames(LANDING)
  drive.key("Right", false)
end

local function awaitClearing()
  drive.wait(function() return drive.battle().isCleared end, 1800)
end

drive.wait(drive.battle, 6000)
drive.ready()
read(1)
drive.click("NoviceUI/mask")
read(2)
runToStep(3)
read(3)
awaitClearing()

runToRoom(2)
read(4)
runTo(-3.2)
leap(TAP)
runToStep(5)
read(5)
runTo(2.2)
leap(TAP)
assert(shows(5), "a tap has cleared the ledge that teaches the high jump")
leap(HOLD)

runToRoom(3)
read(6)
awaitClearing()

runToRoom(4)
read(7)
runTo(-3.5)
for _ = 1, 2 do
  hands.press("Space", HOLD)
  drive.frames(LANDING)
end
runTo(1)
read(8)
hands.press("Down", HOLD)

runToRoom(5)
read(9)
runTo(-3.7)
leap(HOLD)
leap(HOLD)
assert(shows(9), "one jump has cleared the cliff that teaches the second")
hands.picture("pond")
leap(HOLD, HOLD)
runUntil(function() return drive.find("NoviceResultUI") end)
drive.frames(READING)
hands.picture("result")

drive.click("NoviceResultUI/back")
menus.awaitMenu()
assert(menus.account().tutorialDone)
hands.picture("menu")
