-- What the server grants and refuses, as the battle and the menus ask for it.
local menus = require("lib.menus")
menus.setUpAccount()
local Item, Session = import("Game/Rules").Item, import("Net/Session")

local function ask(name, request)
  local verdict
  Session.request(name, request, function(isGranted, reason) verdict = isGranted or reason end)
  assert(not verdict, "answered from inside the call")
  return drive.wait(function() return verdict end)
end

local function room(chapter, number)
  for _, row in ipairs(GameLevelsSettings.GetAll()) do
    if row.Chapter == chapter and row.LevelType == 0 and row.Number == number then return row.Id end
  end
end

-- A new account.
assert(GetWearEquipID(1) == 100101 and GetWearEquipID(2) == 0 and GetPropNum(Item.ReviveCoin) == 1)
assert(Globals.GetAttrExtVal(201, 0) == 5 and Globals.baseInfo.jade == 60)

-- A report is in the store within its frame, so that it commits with the run's reset.
local before, reports, stored = menus.holdings(), menus.recordReports(), Store.GetString("account")
Globals.chapterOver(3, room(1, 4), '[{"type":105,"count":210},{"type":102,"count":700},'
  .. '{"type":100203,"count":1}]', '{"killbosscount":1,"killmonstercount":8}')
assert(Store.GetString("account") ~= stored or Store.GetString("outbox"):find("finishRun"))
menus.assertGranted(before, reports)
local account = menus.account()
assert(account.level == 3 and account.exp == 10 and account.kills == 9 and account.chapters[1] == 3)
ChapterOver(1, room(1, 1), "[]", "{}")
assert(menus.account().chapters[1] == 3 and menus.account().runs == 1)

-- Wearing replaces the old weapon's attributes, and keeps those of the level.
assert(ask("wear", { item = 100203 }) == true and GetWearEquipID(1) == 100203)
assert(Globals.GetAttrExtVal(201, 0) == 28 + 2 and Globals.GetAttrExtVal(803, 0) == 1)

-- In order: each case sees what those before it have spent.
for i, case in ipairs({
  { "revive", { payment = 2 }, true, [Item.ReviveCoin] = 1 },
  { "revive", { payment = 2 }, "funds" },
  { "revive", { payment = 3 }, true, [Item.Jade] = 30 },
  { "revive", { payment = 1 }, true },
  { "revive", { payment = 9 }, "invalid" },
  { "buySeal", {}, true, [Item.Jade] = 20 },
  { "buySeal", {}, "funds" },
  { "wear", { item = 100304 }, "invalid" },
  { "wear", { item = Item.Coin }, "invalid" },
  { "buy", { offer = "weapon_100102" }, true, [Item.Coin] = 600, [100102] = -1 },
  { "buy", { offer = "weapon_100102" }, "owned" },
  { "buy", { offer = "weapon_100201" }, "funds" },
  { "buy", { offer = "coins_ad" }, true, [Item.Coin] = -150 },
  { "buy", { offer = "coins_ad" }, "early" },
  { "buy", {}, "invalid" },
  { "redeem", { product = "jade_small", receipt = "a" }, true, [Item.Jade] = -160 },
  { "redeem", { product = "jade_large", receipt = "a" }, true },
  { "redeem", { product = "jade_small", receipt = "b" }, true, [Item.Jade] = -80 },
  { "redeem", { product = "jade_small" }, "invalid" },
  { "finishRun", { room = room(1, 2), rewards = { { type = 102, count = -5 } } }, "invalid" },
  { "finishRun", { ending = 3, room = room(2, 1) }, "locked" },
  { "finishRun", { ending = 2, room = room(-1, 1), score = 50 }, "locked" },
  { "finishRun", { ending = 2, room = room(1, 10) }, true },
  { "finishRun", { ending = 3, room = room(2, 1) }, true },
  { "finishRun", { ending = 3, room = room(3, 1) }, "locked" },
  { "finishRun", { ending = 2, room = room(-1, 1), score = 50 }, true },
  { "finishRun", { room = -7, rewards = { { type = 102, count = 5 } } }, "invalid" },
}) do
  before = menus.holdings()
  local verdict = ask(table.remove(case, 1), table.remove(case, 1))
  assert(verdict == table.remove(case, 1), ("case %d gave %s"):format(i, verdict))
  menus.assertGranted(before, {}, case)
end
assert(Globals.baseInfo.lastpaytime > 0)

-- A damaged account stays as it is until the player puts it aside.
for _, damaged in ipairs({ '{"level":3,"items":{"10', "", '{"level":3,"items":{"102":"many"}}' }) do
  Store.SetString("account", damaged)
  Session.request("adWatched", {})
  menus.awaitWindow("ShowMessageFullScreen")
  menus.open("ShowMessageFullScreen/accept", "ShowMessageFullScreen")
  assert(Store.GetString("account", "gone") == damaged)
  drive.click("ShowMessageFullScreen/decline")
  assert(menus.account().level == 1)
end
assert(Store.GetString("account.damaged.1") == '{"level":3,"items":{"10')

-- A weapon that the tables lack gives way to the first, and the rest of the account stays.
Store.SetString("account", '{"items":{"103":7},"level":3,"tutorialDone":true,"weapon":100999}')
ask("wear", { item = 100999 })
account = menus.account()
assert(account.weapon == 100101 and account.level == 3 and account.items[103] == 7)
