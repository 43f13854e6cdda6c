-- Runs once at start-up, and defines what the game calls in the scripts.
local Account = import("Game/Account")
local Battle = import("Game/Battle")
local Purchases = import("Game/Purchases")
local Rules = import("Game/Rules")
local Runs = import("Game/Runs")
local Session = import("Net/Session")
local Timers = import("Game/Timers")

local WEAPON_SLOT = 1

local function showMenu()
  if Globals.currentScene == "Game" then return end
  if not Account.data.tutorialDone and Runs.hasTutorial() then
    return Runs.start(Globals.GamePlayMode.Chapter, Rules.TUTORIAL)
  end
  UIModule.Instance:OpenWindow("Main")
  -- A window that is still loading opens later, and would then cover the bar.
  UIModule.Instance:CallUI("Main", function()
    UIModule.Instance:OpenWindow("ResourceBar")
    Globals.SetLoadingUIEnd()
  end)
end

local localHandlers = {
  [Network.LocalMessage.StartGame] = function()
    Globals.SetToastTipParent(World.Find("ToastTop"))
    Globals.RandomPlay("bgMain")
    Session.start()
    Session.whenSettled(Globals.FirebaseLoginEvent)
    Session.whenSettled(showMenu)
  end,
  [Network.LocalMessage.OpenMainScene] = function()
    Time.timeScale = 1 -- a run can be left from the pause
    Globals.ReleaseLoaderList()
    Session.whenSettled(showMenu)
  end,
  [Network.LocalMessage.RequestRevive] = function(payload) Battle.revive(tonumber(payload)) end,
}

function ReceivedMessage(type, payload)
  if type > 0 then return Session.receive(type, payload) end
  local handler = localHandlers[type]
  if handler then handler(payload) else Timers.expire(-type) end
end

ChapterOver = Battle.finishChapter
SendArenaFightOver = Battle.finishArena
SendReplaceads = Battle.buySeal
GetPropNum = Account.count

function GetWearEquipID(slot) return slot == WEAPON_SLOT and Account.data.weapon or 0 end

function LocalMessage(text)
  Purchases.receive(text)
  return ""
end

function WatchAds() Session.request("adWatched", {}) end
