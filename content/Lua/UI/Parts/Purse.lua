-- The row of counters of ui/_parts/purse. Each is named after its item in Rules.Item.
local Account = import("Game/Account")
local Item = import("Game/Rules").Item
local Window = import("UI/Parts/Window")

local SHOP_TABS = { Coin = "supplies", Jade = "mall", ReviveCoin = "supplies" }
local ROLL_TIME = 0.6 -- seconds

local Purse = {}
Purse.__index = Purse

-- A touch on a counter calls `showTab` with the shop's tab that sells more.
function Purse.new(object, showTab)
  for _, counter in ipairs(object.children) do
    Window.onClick(counter:GetComponent("Button"), function() showTab(SHOP_TABS[counter.name]) end)
  end
  return setmetatable({ object = object, shown = {} }, Purse)
end

local function roll(text, from, to)
  Tween.KillAll(text)
  text.text = from
  if from == to then return end
  Window.pop(text.owner.parent:Find("icon"), 1.35)
  Tween.Number(text, from, to, ROLL_TIME, function(value) text.text = math.floor(value) end)
    :SetUnscaled():OnComplete(function() text.text = to end)
end

function Purse:Refresh()
  for _, counter in ipairs(self.object.children) do
    local count = Account.count(Item[counter.name])
    roll(Window.textAt(counter, "Text"), self.shown[counter.name] or count, count)
    self.shown[counter.name] = count
  end
end

return Purse
