-- Starts runs, and resumes the one that the battle has saved.
local Account = import("Game/Account")
local Rules = import("Game/Rules")

local Mode = Globals.GamePlayMode
local CHAPTER_KEY = "RunChapter" -- the battle's own keys do not tell the chapter

local Runs = {}

function Runs.hasTutorial()
  for _, room in ipairs(GameLevelsSettings.GetAll()) do
    if room.Chapter == Rules.TUTORIAL then return true end
  end
  return false
end

-- Gives { mode, chapter, room }, or nil.
function Runs.saved()
  local chapter = Store.GetInt(CHAPTER_KEY, Rules.TUTORIAL)
  -- The awakening room has no number, and between two rooms there is no map.
  local hasBegun = Store.GetInt("Pass") > 0 or Store.GetString("LastMapName") ~= ""
  if chapter == Rules.TUTORIAL or not hasBegun then return nil end
  return { mode = Globals.GetGamePlayMode(), chapter = chapter, room = Store.GetInt("Pass") }
end

local function enter(chapter)
  Globals.baseInfo.chapterid, Globals.baseInfo.elitechapterid = chapter, chapter
  Globals.IsFirstOneChapter = false -- the arena would inherit it from the run before
  UIModule.Instance:CloseAllWindows()
  Globals.OpenGameScene()
end

function Runs.resume() enter(Runs.saved().chapter) end

-- The battle marks a run that gets beyond this room as a record.
local function furthestRoom(mode, chapter)
  local cleared = Rules.progress(Account.data, mode)[chapter] or 0
  return math.min(cleared + 1, Rules.roomsOf(chapter))
end

-- Gives up the saved run. In the arena any chapter but the tutorial will do.
function Runs.start(mode, chapter)
  local isPastFirstRun = Account.data.runs > 0
  Globals.ClearGameSceneHistory(isPastFirstRun)
  Globals.playMode = mode -- so that the change of mode is not warned of as the loss of a run
  Globals.SetGamePlayMode(mode)
  Store.SetInt(CHAPTER_KEY, chapter)
  if mode ~= Mode.Arena then Store.SetInt("PassOld", furthestRoom(mode, chapter)) end
  enter(chapter)
end

return Runs
