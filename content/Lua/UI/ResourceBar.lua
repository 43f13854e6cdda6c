-- The account's level and money, along the top of the menu.
local Account = import("Game/Account")
local Notice = import("Game/Notice")
local Purse = import("UI/Parts/Purse")
local Rules = import("Game/Rules")
local Window = import("UI/Parts/Window")

local ResourceBar = {}

function ResourceBar:OnInit()
  self.counters = Purse.new(self.purse, function(tab) Window.open("Shop", tab) end)
  Window.followAccount(self)
end

function ResourceBar:Refresh()
  local level, exp = Account.data.level, Account.data.exp
  local needed = Rules.expToLeave(level)
  self.level.text, self.expText.text = I18N.Get("menu_level", level), exp .. " / " .. needed
  Tween.Slide(self.exp, exp / needed, 0.5):SetUnscaled()
  self.counters:Refresh()
  if self.shownLevel and level > self.shownLevel then
    Notice.show(I18N.Get("menu_level_up"), I18N.Get("menu_level_reached", level))
  end
  self.shownLevel = level
end

function ResourceBar:OnOpen() self:Refresh() end

return ResourceBar
