-- Sets up an account and works the menus, by the clicks that a player would make.
--
--   local menus = require("lib.menus")
--   menus.setUpAccount({ level = 60, chapters = { 10 } })  -- first of all, before any frame
--   menus.enter("elite", 1)
--   ...                                                    -- play, and leave by the result panel
--   menus.awaitMenu()
local menus = {}

local TABS = { chapter = "chapters", elite = "elite", arena = "arena" }
local SETTLING = 30 -- frames for a window's entrance

function menus.isSettled() return import("Net/Session").isSettled() end

-- The account as the game knows it, once every request is answered: see Proto/s2c.proto.
function menus.account()
  drive.wait(menus.isSettled)
  return import("Game/Account").data
end

function menus.count(item) return menus.account().items[item] or 0 end

-- Stores an account that is past the tutorial and otherwise new but for `fields`; the keys of its
-- `items` are numbers. An account that is in the data folder already is kept. Returns when the
-- menu, or for a new player the tutorial, is there.
function menus.setUpAccount(fields)
  drive.wait(function() return LuaModule.Instance.IsInited end)
  local account = { level = 1, tutorialDone = true }
  for key, value in pairs(fields or {}) do account[key] = value end
  if account.items then
    account.items = {}
    for item, count in pairs(fields.items) do account.items[tostring(item)] = count end
  end
  if not Store.HasKey("account") then
    Store.SetString("account", require("rapidjson").encode(account, { sort_keys = true }))
  end
  drive.wait(function() return drive.find("Main") or Globals.gameScene end, 6000)
  drive.ready()
end

function menus.awaitWindow(name)
  drive.wait(function() return UIModule.Instance:IsOpen(name) end)
  drive.frames(SETTLING)
end

function menus.awaitMenu()
  menus.awaitWindow("Main")
  drive.ready()
end

-- Clicks what opens a window, and waits for that.
function menus.open(path, window)
  drive.click(path)
  menus.awaitWindow(window)
end

function menus.textOf(path)
  return assert(drive.find(path), "there is no " .. path):GetComponent("Text").text
end

function menus.canClick(path)
  return assert(drive.find(path), "there is no " .. path):GetComponent("Button").interactable
end

-- Answers the stand-in for an advertisement or a store with one of its buttons.
function menus.answerStandIn(button)
  drive.wait(function() return drive.find("StandIn/" .. button) end)
  drive.frames(SETTLING)
  drive.click("StandIn/" .. button)
  drive.frames(SETTLING)
end

-- Enters "chapter", "elite" or "arena", or else continues the saved run; then it gives true.
function menus.enter(mode, chapter)
  menus.awaitMenu()
  local isResumed = drive.find("Main/continue") ~= nil
  if isResumed then
    drive.click("Main/continue")
  else
    drive.click("Main/tabs/" .. assert(TABS[mode], "no such mode"))
    drive.click(("Main/%sPage/chapter%d/enter"):format(mode, mode == "arena" and 1 or chapter or 1))
  end
  drive.wait(function() return Globals.gameScene end)
  drive.ready()
  return isResumed
end

-- From now on the battle's reports are also added to the list that this gives, as
-- { ending, room, items, statistics, score }, with the two JSON texts as they came.
function menus.recordReports()
  local reports = {}
  for _, callback in ipairs({ "chapterOver", "arenaFightOver" }) do
    local original = Globals[callback]
    Globals[callback] = function(...)
      local report = {}
      report.ending, report.room, report.items, report.statistics, report.score = ...
      reports[#reports + 1] = report
      original(...)
    end
  end
  return reports
end

-- All that the account owns, by item, with all the experience it has ever gained among it.
function menus.holdings()
  local account, Rules, holdings = menus.account(), import("Game/Rules"), {}
  for item, count in pairs(account.items) do holdings[item] = count end
  local exp = account.exp
  for level = 1, account.level - 1 do exp = exp + Rules.expToLeave(level) end
  holdings[Rules.Item.Exp] = exp
  return holdings
end

-- Raises unless the holdings have changed since `before` by just the reports' items, and by what
-- `spent` lists by item.
function menus.assertGranted(before, reports, spent)
  local expected, actual = {}, menus.holdings()
  local function add(item, count) expected[item] = (expected[item] or 0) + count end
  for item, count in pairs(before) do add(item, count) end
  for item, count in pairs(spent or {}) do add(item, -count) end
  for item in pairs(actual) do add(item, 0) end
  for _, report in ipairs(reports) do
    for _, won in ipairs(require("rapidjson").decode(report.items)) do add(won.type, won.count) end
  end
  for item, count in pairs(expected) do
    local held = actual[item] or 0
    assert(held == count, ("the account has %d of item %d, not %d"):format(held, item, count))
  end
end

return menus
