-- Trips from the menu into a fight and back leave nothing behind.
local menus = require("lib.menus")

local TRIPS = 10
local FIGHT_FRAMES, PANEL_FRAMES, COLLECTION_FRAMES = 420, 30, 300

local function trip()
  menus.enter("chapter", 1)
  drive.autoplay(true)
  drive.frames(FIGHT_FRAMES)
  drive.wait(function() return not Globals.gameScene:IsCloseControl() end)
  drive.autoplay(false)
  for _, button in ipairs({ "PauseBtn", "PauseUI/Home", "ExitUI/quit" }) do
    drive.click(button)
    drive.frames(PANEL_FRAMES)
  end
  menus.awaitMenu()
  drive.frames(COLLECTION_FRAMES)
  return ("%d objects and %d loaders"):format(drive.objectCount(), drive.loaderCount())
end

menus.setUpAccount({ level = 150, runs = 1 })
local first = trip()
for number = 2, TRIPS do
  local counts = trip()
  assert(counts == first, ("trip %d leaves %s, the first %s"):format(number, counts, first))
end
