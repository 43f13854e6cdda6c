-- Runs once at start-up, and defines what the game calls in the scripts.
local function showMenu()
  UIModule.Instance:OpenWindow("Main")
  -- A window that is still loading opens later, and would then cover the bar.
  UIModule.Instance:CallUI("Main", function()
    UIModule.Instance:OpenWindow("ResourceBar")
    Globals.SetLoadingUIEnd()
  end)
end

local handlers = {
  [Network.LocalMessage.StartGame] = function()
    Globals.SetToastTipParent(World.Find("ToastTop"))
    Globals.RandomPlay("bgMain", true, true)
    showMenu()
  end,
  [Network.LocalMessage.OpenMainScene] = showMenu,
}

function ReceivedMessage(type, payload)
  local handler = handlers[type]
  if handler then handler(payload) end
end

-- The account is empty, and keeps nothing of a run.
function ChapterOver() end
function SendArenaFightOver() end
function SendReplaceads() end
function GetPropNum() return 0 end
function GetWearEquipID() return 0 end
function LocalMessage() return "" end
