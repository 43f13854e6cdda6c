-- What the game and the server must agree on. `account` is an Account of Proto/s2c.proto.
local Mode = Globals.GamePlayMode

local Rules = {
  Item = {
    Coin = 102, Jade = 103, Exp = 105, BattleExp = 106, ReviveCoin = 107, Blueprint = 10001,
  },
  Ending = { Quit = 1, Cleared = 2, Lost = 3 },
  Payment = { Ad = 1, ReviveCoin = 2, Jade = 3 },
  TUTORIAL = 0,
  CHAPTERS = 3,
  STARTING_WEAPON = 100101,
}

local FIRST_LEVEL_EXP, EXP_STEP = 80, 40

function Rules.now() return math.floor(Time.unixNow) end

function Rules.expToLeave(level) return FIRST_LEVEL_EXP + (level - 1) * EXP_STEP end

function Rules.roomsOf(chapter) return ChapterSettings.Get(chapter).Number end

-- The most rooms cleared, by chapter.
function Rules.progress(account, mode)
  return mode == Mode.Elite and account.elites or account.chapters
end

function Rules.isCleared(account, mode, chapter)
  return (Rules.progress(account, mode)[chapter] or 0) >= Rules.roomsOf(chapter)
end

-- The ordinary chapter whose clearing opens this one; nil if it is open from the start.
function Rules.prerequisite(mode, chapter)
  if mode == Mode.Arena then return 1 end
  if mode == Mode.Elite then return chapter end
  return chapter > 1 and chapter - 1 or nil
end

function Rules.isUnlocked(account, mode, chapter)
  local needed = Rules.prerequisite(mode, chapter)
  return not needed or Rules.isCleared(account, Mode.Chapter, needed)
end

return Rules
