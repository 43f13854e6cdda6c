-- The windows that the battle opens reply exactly once, also in a pause and whatever the
-- advertisement does.
local menus = require("lib.menus")
menus.setUpAccount({ runs = 1 })
menus.enter("chapter", 1)
Time.timeScale = 0

local function offer(window, ...)
  local replies, args = {}, { ... }
  args[#args + 1] = function(...) replies[#replies + 1] = { ... } end
  UIModule.Instance:OpenWindow(window, table.unpack(args))
  menus.awaitWindow(window)
  return replies
end

for _, window in ipairs({ "Altar", "NoodlesShop", "Mystery" }) do
  local replies = offer(window)
  drive.click(window .. "/decline")
  UIModule.Instance:CloseWindow(window)
  assert(#replies == 1 and replies[1][1] == false, window)

  replies = offer(window)
  drive.click(window .. "/accept")
  menus.answerStandIn("skip")
  drive.wait(function() return menus.canClick(window .. "/decline") end)
  StandInAds.failToShow = true
  drive.click(window .. "/accept")
  drive.wait(function() return menus.canClick(window .. "/decline") end)
  StandInAds.failToShow = false
  drive.frames(30)
  assert(#replies == 0, window)
  drive.click(window .. "/accept")
  menus.answerStandIn("finish")
  assert(#replies == 1 and replies[1][1] == true and not drive.find(window), window)
  assert(window ~= "Altar" or Globals.CheckSkill(replies[1][2]))
end

local replies = offer("Cat", 1003)
drive.click("Cat/decline")
assert(#replies == 1 and replies[1][1] == 0)

replies = offer("Cat", 1003)
drive.click("Cat/accept")
assert(not menus.canClick("Cat/accept") and not menus.canClick("Cat/decline"))
drive.wait(function() return not drive.find("Cat") end)
local id, count = table.unpack(replies[1])
local prize = PropsSettings.Get(id) or NinjutsuSettings.Get(id)
local shown = UIModule.Instance:GetUIBase("Cat").LuaTable.caption.text
assert(#replies == 1 and count > 0 and shown == I18N.Get(prize.Name))

-- Without a seal on offer, its buttons do nothing.
Globals.gameScene:CloseAndLearnSealUI()
Globals.gameScene:CloseSealUI()
assert(not drive.find("ultimate/button") and Store.GetString("UltSkill", "") == "")
