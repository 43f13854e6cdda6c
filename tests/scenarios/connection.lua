-- Usage: moonleaf-drive --loopback connection.lua
-- A server that is unreachable, goes away, or loses its answers costs the player nothing.
local menus = require("lib.menus")

local COINS, BOX = '[{"type":102,"count":40}]', "ShowMessageFullScreen"
local room = GameLevelsSettings.Get(1001).Id

local function retry()
  drive.wait(function() return drive.find(BOX) end, 3000)
  menus.awaitWindow(BOX)
  drive.server("up")
  drive.click(BOX .. "/accept")
end

-- The last process was killed with a report still on its way.
Store.SetString("account", '{"level":1,"tutorialDone":true}')
Store.SetString("outbox",
  ('[{"name":"finishRun","request":{"serial":1,"room":%d,"rewards":%s}}]'):format(room, COINS))
drive.server("down")
retry()
menus.awaitMenu()
assert(menus.count(102) == 40 and Store.GetString("outbox") == "[]")

-- The box comes in a pause, too.
Time.timeScale = 0
for i, trouble in ipairs({ "down", "mute" }) do
  drive.server(trouble)
  ChapterOver(3, room, COINS, "{}")
  local verdict
  import("Net/Session").request("buy", { offer = "revive_coin" }, function(_, refusal)
    verdict = refusal
  end)
  retry()
  assert(menus.count(102) == 40 + 40 * i and verdict == "funds", trouble)
end

-- A session that ends while nothing is asked is opened again unnoticed.
drive.server("down")
drive.wait(function() return not Network.Instance.connected end)
drive.server("up")
ChapterOver(3, room, COINS, "{}")
assert(menus.count(102) == 160 and not drive.find(BOX))
