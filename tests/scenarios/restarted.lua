-- Usage: restarted.lua chapter|elite|arena
-- A run that may be killed at any moment, and is started again in the same data folder until it has
-- ended; then it prints "checked". A killed run must resume in the room that it saved. The ledger
-- of what the account had before and what the battle has reported or spent since is kept in the
-- store, written in the frames that change the account, so that it is never more or less than the
-- account has committed.
local menus = require("lib.menus")
local runs = require("lib.runs")

local STRONG_LEVEL = 150
local LEDGER = "test.ledger"

local mode, chapter = assert(arg[1], "which mode?"), 1
menus.setUpAccount({ level = STRONG_LEVEL, chapters = { 10, 10, 10 } })
local Runs = import("Game/Runs")
local json = require("rapidjson")

-- The ledger's counts are by item, with the numbers as texts: JSON would take them for a list.
local function byText(counts)
  local texts = {}
  for item, count in pairs(counts) do texts[tostring(item)] = count end
  return texts
end

local function byItem(texts)
  local counts = {}
  for item, count in pairs(texts) do counts[tonumber(item)] = count end
  return counts
end

if not Store.HasKey(LEDGER) then
  local fresh = { before = byText(menus.holdings()), reports = json.array(), spent = {} }
  Store.SetString(LEDGER, json.encode(fresh))
end
local ledger = json.decode(Store.GetString(LEDGER))
local function keep() Store.SetString(LEDGER, json.encode(ledger)) end

local function recordSpending()
  runs.onRevivePayment(function(item, price)
    ledger.spent[tostring(item)] = (ledger.spent[tostring(item)] or 0) + price
    keep()
  end)
end

local function recordReports()
  for _, callback in ipairs({ "chapterOver", "arenaFightOver" }) do
    local original = Globals[callback]
    Globals[callback] = function(ending, room, items, ...)
      ledger.reports[#ledger.reports + 1] = { ending = ending, items = items }
      keep()
      original(ending, room, items, ...)
    end
  end
end

-- What the run holds that resuming it must neither lose nor add to.
local KEPT = { "SkillBag", "NoodlesBag", "UltSkill", "DropTemp" }
local KEPT_COUNTS = { "ReviveNum", "DropCoin", "CurBattleExp", "CurBattleLevel" }
local function heldByRun()
  local held = {}
  for _, key in ipairs(KEPT) do held[#held + 1] = key .. "=" .. Store.GetString(key) end
  for _, key in ipairs(KEPT_COUNTS) do held[#held + 1] = key .. "=" .. Store.GetInt(key) end
  return table.concat(held, " ")
end

recordSpending()
recordReports()
if #ledger.reports == 0 then
  local saved, held = Runs.saved(), heldByRun()
  if menus.enter(mode, chapter) then
    local room = drive.wait(drive.battle).room
    assert(room == saved.room, ("the run saved in room %d resumes in %d"):format(saved.room, room))
    assert(heldByRun() == held, ("the run held %s, and resumed with %s"):format(held, heldByRun()))
    print("resumed in room " .. room)
  end
  runs.playToResult(mode == "arena" and runs.weakenInArena or nil)
  runs.leaveResult()
end

menus.awaitMenu()
assert(#ledger.reports == 1, ("the run is reported %d times"):format(#ledger.reports))
menus.assertGranted(byItem(ledger.before), ledger.reports, byItem(ledger.spent))
assert(not drive.find("Main/continue"), "the finished run is still on offer")
print("checked")
