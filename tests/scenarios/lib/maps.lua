-- Lets the bot play single maps, by resuming a run that was saved in them.
local Mode = Globals.GamePlayMode
local HEALTH, ENDLESS_HEALTH = 101, 1000000
local ATTACK, GREAT_ATTACK = 201, 160
local MOST_MINUTES = 10

local maps = {}

local function offers(row, group)
  for first, last in row.MapGroup:gmatch("(%d+)%-(%d+)") do
    if tonumber(first) <= group and group <= tonumber(last) then return true end
  end
  return ("|" .. row.SpecialMaps):find("|" .. group .. "#", 1, true) ~= nil
end

local function rowsOf(chapter, isElite)
  local rows = {}
  for _, row in ipairs(GameLevelsSettings.GetAll()) do
    if row.Chapter == chapter and (row.LevelType == 1) == isElite then rows[#rows + 1] = row end
  end
  return rows
end

-- The maps of a chapter as { name, chapter, room, group }, each in the first room that draws it.
function maps.ofChapter(chapter, isElite)
  local list, seen = {}, {}
  for _, row in ipairs(rowsOf(chapter, isElite or false)) do
    for _, group in ipairs(MapGroupSettings.GetAll()) do
      for name in (offers(row, group.GroupId) and group.Prefab or ""):gmatch("[^|]+") do
        local map = { name = name, chapter = chapter, room = row.Number, group = group.GroupId }
        if not seen[name] then seen[name], list[#list + 1] = true, map end
      end
    end
  end
  return list
end

-- Opens a battle in the map, as the room that `map` names; `options` as for maps.play.
function maps.enter(map, options)
  Globals.ClearGameSceneHistory(true)
  Globals.playMode = options.arena and Mode.Arena or options.elite and Mode.Elite or Mode.Chapter
  Globals.SetGamePlayMode(Globals.playMode)
  Globals.baseInfo.chapterid, Globals.baseInfo.elitechapterid = map.chapter, map.chapter
  Store.SetInt("Pass", math.max(map.room, 1))
  Store.SetInt("MapGroup", map.group)
  Store.SetString("LastMapName", map.name)
  Globals.InitAttrExt()
  if options.immortal then Globals.AddAttrExt(HEALTH, ENDLESS_HEALTH, "test") end
  if options.strong then Globals.AddAttrExt(ATTACK, GREAT_ATTACK, "test") end
  Globals.OpenGameScene()
  local battle = drive.wait(drive.battle)
  assert(battle.map == map.name, "the battle has opened in " .. battle.map)
  return battle
end

local function outcomeOf(battle)
  if battle.isLeaving then return "portal" end
  if battle.isDead then return "died" end
end

-- From the menu and back to it. `options` may have `elite` or `arena`, `immortal`, `strong`, and
-- `minutes` to leave the room in. Prints a line of figures, and gives "portal", "died" or "stuck".
function maps.play(map, options)
  local battle, frames = maps.enter(map, options), 0
  local mostFrames = (options.minutes or MOST_MINUTES) * 60 * 60
  drive.autoplay(true)
  while frames < mostFrames and not outcomeOf(battle) do
    drive.frames(1)
    battle, frames = drive.battle(), frames + 1
  end
  drive.autoplay(false)
  local outcome, place = outcomeOf(battle) or "stuck", battle.place
  print(("map=%s room=%d outcome=%s frames=%d damage=%d cleared=%s at=%.1f,%.1f"):format(
    map.name, map.room, outcome, frames, battle.damage, battle.isCleared, place.x, place.y))
  Globals.OpenMainScene()
  drive.wait(function() return not Globals.gameScene end)
  drive.ready()
  return outcome
end

return maps
