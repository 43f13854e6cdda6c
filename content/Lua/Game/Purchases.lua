-- Buys jade in the phone's store. A purchase is consumed only after the server has redeemed it, so
-- one that is cut short comes back with the next restore.
local json = require("rapidjson")
local Account = import("Game/Account")
local Notice = import("Game/Notice")
local Offers = import("Game/Offers")
local Rules = import("Game/Rules")
local Session = import("Net/Session")

local Purchases = {
  prices = {}, -- by product, as the store words them
  onPrices = function() end,
}

local isConnected = false

local function isAndroid() return Globals.GetOSPlatform() == "ADR" end

function Purchases.hasStore() return isAndroid() or Globals.GetOSPlatform() == "IOS" end

local function requestProducts()
  local ids = {}
  for i, pack in ipairs(Offers.packs) do ids[i] = pack.id end
  IAPBridge.RequestProducts(json.encode({ productIds = ids }))
end

function Purchases.connect()
  if isConnected or not Purchases.hasStore() then return end
  if isAndroid() then IAPBridge.InitIAP() else requestProducts() end
end

function Purchases.buy(pack)
  if isConnected then return IAPBridge.BuyProduct(pack.id) end
  Notice.hint("shop_store_closed")
  Purchases.connect()
end

local function redeem(purchase)
  local request = { product = purchase.productId, receipt = purchase.token or purchase.data }
  local before = Account.count(Rules.Item.Jade)
  Session.request("redeem", request, function(isGranted, refusal)
    if not isGranted then return Notice.refusal(refusal) end
    if purchase.token then IAPBridge.ConsumeProduct(purchase.token) end
    local gained = Account.count(Rules.Item.Jade) - before
    if gained > 0 then Notice.received(Rules.Item.Jade, gained) end
  end)
end

local handlers = { IAPINIT = requestProducts }

function handlers.IAPPRODUCT(message)
  isConnected = message.ret
  if not isConnected then return end
  for _, product in ipairs(message.products or {}) do
    Purchases.prices[product.productId] = product.price
  end
  Purchases.onPrices()
  IAPBridge.RestoreProduct()
end

function handlers.IAPBUY(message)
  if message.RET == "SUCCESS" then redeem(message) else Notice.hint("shop_cancelled") end
end

function handlers.IAPRESTORE(message)
  for _, purchase in ipairs(message.purchases or {}) do redeem(purchase) end
end

function Purchases.receive(text)
  local message = assert(json.decode(text))
  local handler = handlers[message.id]
  if handler then handler(message) end
end

return Purchases
