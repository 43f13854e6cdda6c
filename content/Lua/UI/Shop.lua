-- The shop. Opened with the name of a tab: "weapons", "supplies" or "mall", which sells jade.
local Account = import("Game/Account")
local Goods = import("UI/Parts/Goods")
local Offers = import("Game/Offers")
local Purchases = import("Game/Purchases")
local Purse = import("UI/Parts/Purse")
local Timers = import("Game/Timers")
local Window = import("UI/Parts/Window")

local SHELVES = { "weapons", "supplies" }

local Shop = {}

function Shop:OnInit()
  Window.initDialog(self)
  Window.followAccount(self)
  for _, shelf in ipairs(SHELVES) do
    self[shelf]:Init(function(cell, number) Goods.render(cell, Offers[shelf][number]) end)
  end
  Window.animateTabs(self.tabs)
  self.counters = Purse.new(self.purse, function(tab) Window.selectTab(self.tabs, tab) end)
  self.phonesOnly.active = not Purchases.hasStore()
  Purchases.onPrices = function() self:ShowPacks() end
end

function Shop:ShowPacks()
  for _, pack in ipairs(Offers.packs) do
    local card = self.packs:Find(pack.id):GetComponent("ItemJade")
    card:Set(Offers.isPackDoubled(Account.data), I18N.Get("shop_" .. pack.id), "icon_jade",
      pack.count, Purchases.prices[pack.id] or I18N.Get("shop_buy"))
    card.button.interactable = Purchases.hasStore()
    Window.onClick(card.button, function() Purchases.buy(pack) end)
  end
end

function Shop:Refresh()
  self.counters:Refresh()
  for _, shelf in ipairs(SHELVES) do self[shelf]:ShowList(#Offers[shelf]) end
  self:ShowPacks()
end

function Shop:OnOpen(tab)
  self:Refresh()
  Window.selectTab(self.tabs, tab or SHELVES[1])
  Window.showDialog(self)
  Purchases.connect()
  self.stopCountdown = Timers.every(1, function() self.supplies:UpdateList() end)
end

function Shop:OnClose()
  if self.stopCountdown then self.stopCountdown() end
  self.stopCountdown = nil
end

return Shop
