-- What the shop sells. An offer gives `count` of `item` for `price` of `currency`, or for an
-- advertisement; a pack of jade is a product of the phones' stores.
local Item = import("Game/Rules").Item

local WEAPON_KINDS = { 100100, 100200, 100300 } -- plus the quality
local WEAPON_PRICES = { 150, 600, 1800, 5000 } -- coins, by quality

local Offers = {
  AD_COOLDOWN = 600, -- seconds
  weapons = {},
  supplies = {
    { id = "coins_ad", item = Item.Coin, count = 150, forAd = true },
    { id = "coins_trade", item = Item.Coin, count = 200, currency = Item.Blueprint, price = 5 },
    { id = "coins_jade", item = Item.Coin, count = 800, currency = Item.Jade, price = 40 },
    { id = "revive_coin", item = Item.ReviveCoin, count = 1, currency = Item.Coin, price = 500 },
  },
  packs = {
    { id = "jade_small", count = 80 },
    { id = "jade_medium", count = 450 },
    { id = "jade_large", count = 1000 },
  },
}

-- A weapon that the tables lack is not for sale.
for quality, price in ipairs(WEAPON_PRICES) do
  for _, kind in ipairs(WEAPON_KINDS) do
    local item = kind + quality
    if EquipmentSettings.Get(item) and PropsSettings.Get(item) then
      table.insert(Offers.weapons,
        { id = "weapon_" .. item, item = item, count = 1, currency = Item.Coin, price = price })
    else
      Log.Warning("The shop leaves out weapon {0}, which the tables lack", item)
    end
  end
end

local function findIn(list, id)
  for _, entry in ipairs(list) do
    if entry.id == id then return entry end
  end
end

function Offers.find(id) return findIn(Offers.weapons, id) or findIn(Offers.supplies, id) end
function Offers.findPack(id) return findIn(Offers.packs, id) end

-- One of each weapon is enough.
function Offers.isSoldOut(account, offer)
  return EquipmentSettings.Get(offer.item) ~= nil and account.items[offer.item] ~= nil
end

-- The first pack that an account buys counts twice.
function Offers.isPackDoubled(account) return account.lastPayTime == 0 end

return Offers
