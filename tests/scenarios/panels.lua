-- Usage: panels.lua DIR
-- Saves a picture of each panel of the battle, and of each window that it opens, when the bot
-- first meets it: in the awakening room, in the rooms of each character, in a whole chapter, in a
-- lost run after its revive and at the end of an arena run. The tutorial's are tutorial.lua's.
local menus = require("lib.menus")
local runs = require("lib.runs")

local DIR = assert(arg[1], "where to?")
local SETTLING = 150 -- frames for a panel's entrance, with its cards rolled
local BRIEF = { BossUI = 40, PauseCoolUI = 40 } -- frames for those that soon go by themselves
local AWAKENING, HEALTH_PERCENT, ATTACK_PERCENT = 803, 102, 206
local PANELS = { "WakeUI", "LevelWakeUI", "HealthUI", "SealUI", "BossUI", "ReviveUI", "PauseCoolUI",
  "ResultUI", "PauseUI", "ExitUI", "Cat", "Altar", "NoodlesShop", "Mystery", "Shop", "ArenaRankUp",
  "StandIn" }
local CHARACTER_ROOMS = {
  { "Map1_12", 112, 5 }, { "Map1_13", 113, 5 }, { "Map1_11", 111, 5 }, { "Map1_4", 104, 3 },
}

local seen = {}

local function picture(name)
  drive.shot(("%s/%s.png"):format(DIR, name))
  print("shot " .. name)
end

-- Pictures each panel that shows for the first time, while the bot waits.
local function look()
  for _, name in ipairs(PANELS) do
    if not seen[name] and drive.find(name) then
      seen[name] = true
      drive.autoplay(false)
      drive.frames(BRIEF[name] or SETTLING)
      if drive.find(name) then picture(name) end
      drive.autoplay(true)
    end
  end
end

-- The account's attributes are granted anew at times, so a weak hero is weakened in each room.
local function weaken()
  Globals.InitAttrExt()
  Globals.AddAttrExt(HEALTH_PERCENT, -0.9, "test")
  Globals.AddAttrExt(ATTACK_PERCENT, -0.5, "test")
end

local function playUntil(condition, maxFrames, isWeak)
  drive.autoplay(true)
  local frames, room = 0, nil
  while not condition() do
    if isWeak and drive.battle() and drive.battle().room ~= room then
      room = drive.battle().room
      weaken()
    end
    look()
    drive.frames(5)
    frames = frames + 5
    assert(frames < maxFrames, "the bot is stuck")
  end
  drive.autoplay(false)
end

local function resultPanel() return drive.find("ResultUI") end

local function enterMap(name, group, room, attribute)
  Globals.ClearGameSceneHistory(true)
  if attribute then Globals.AddAttrExt(attribute, 1, "test") end
  Globals.SetGamePlayMode(Globals.GamePlayMode.Chapter)
  Globals.baseInfo.chapterid = 1
  Store.SetInt("Pass", room)
  Store.SetInt("MapGroup", group)
  Store.SetString("LastMapName", name)
  Globals.OpenGameScene()
  drive.wait(drive.battle)
  drive.ready()
end

local function leave()
  Globals.OpenMainScene()
  menus.awaitMenu()
end

-- The script windows of messages, then the pause and exit panels and the countdown after them.
local function pictureServices()
  for _, window in ipairs({ "ShowMessage", "ShowMessageFullScreen" }) do
    Globals[window](I18N.Get("Hint"), I18N.Get("AD"), I18N.Get("Confirm"), function() end)
    menus.awaitWindow(window)
    picture(window)
    UIModule.Instance:CloseWindow(window)
  end
  Globals.gameScene:Pause()
  look()
  Globals.gameScene:ShowExitUI()
  look()
  Globals.gameScene:CloseExitUI()
  Globals.gameScene:PauseClose()
  look()
end

menus.setUpAccount({ level = 150, chapters = { 10, 10, 10 } })
menus.awaitMenu()

-- Room 0 of a run whose hero has awakened, then the chapter's rooms to its result.
enterMap("Map1_0", 100, 0, AWAKENING)
playUntil(function() return seen.WakeUI and not drive.find("WakeUI") end, 20000)
pictureServices()
leave()
Globals.InitAttrExt()

for _, room in ipairs(CHARACTER_ROOMS) do
  enterMap(table.unpack(room))
  playUntil(function() return drive.battle().isLeaving end, 30000)
  leave()
end

menus.enter("chapter", 1)
playUntil(resultPanel, 200000)
drive.frames(150)
picture("ResultUI-won")
drive.click("ResultUI/cells/PropItem")
drive.frames(30)
picture("tooltip")
drive.click("tooltip")
runs.leaveResult()

-- A hero that cannot win: its revive, and its lost run.
menus.enter("chapter", 2)
playUntil(resultPanel, 100000, true)
drive.frames(150)
picture("ResultUI-lost")
runs.leaveResult()

menus.enter("arena")
playUntil(resultPanel, 100000, true)
drive.frames(150)
picture("ResultUI-arena")
runs.leaveResult()
look()
