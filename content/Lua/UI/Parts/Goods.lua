-- A card of the shop that sells one of Game/Offers for items or for an advertisement.
local Account = import("Game/Account")
local Attributes = import("Game/Attributes")
local Items = import("Game/Items")
local Notice = import("Game/Notice")
local Offers = import("Game/Offers")
local Rules = import("Game/Rules")
local Session = import("Net/Session")
local Window = import("UI/Parts/Window")
local watchAd = import("UI/Parts/Ads")

local PAPER, TOO_DEAR = "#f5ecd7", "#ffb3ab"
local COUNT_SIZE, ATTRIBUTE_SIZE = 30, 19

local Goods = {}

local function order(offer)
  Session.request("buy", { offer = offer.id }, function(isGranted, refusal)
    if isGranted then Notice.received(offer.item, offer.count) else Notice.refusal(refusal) end
  end)
end

local function confirm(offer)
  if Account.count(offer.currency) < offer.price then return Notice.refusal("funds") end
  local question = I18N.Get("shop_confirm", Items.label(offer.item, offer.count),
    Items.label(offer.currency, offer.price))
  Globals.ShowMessage(I18N.Get("menu_shop"), question, I18N.Get("shop_buy"),
    function() order(offer) end, I18N.Get("common_cancel"))
end

local function showPrice(card, offer)
  local isSoldOut = Offers.isSoldOut(Account.data, offer)
  local isTooDear = not isSoldOut and Account.count(offer.currency) < offer.price
  card.button.interactable = not isSoldOut
  card.price.text = isSoldOut and I18N.Get("shop_owned") or offer.price
  card.price.color = isTooDear and TOO_DEAR or PAPER
  Globals.SetSprite(card.priceicon, Items.iconPath(offer.currency))
  Window.onClick(card.button, function() confirm(offer) end)
end

local function showAdButton(card, offer)
  local wait = Account.data.nextAdReward - Rules.now()
  card.freeButton.interactable = wait <= 0
  card.coolTime.text = wait > 0 and ("%d:%02d"):format(wait // 60, wait % 60)
    or I18N.Get("shop_free")
  Window.onClick(card.freeButton, function()
    watchAd(AdMob.AD_ID.SHOP_COIN_AD, function(isWatched)
      if isWatched then order(offer) end
    end)
  end)
end

-- A weapon shows its two chief attributes where other goods show their number.
local function showAmount(text, offer)
  local lines = {}
  for i, attribute in ipairs({ table.unpack(Attributes.ofWeapon(offer.item), 1, 2) }) do
    lines[i] = ("%s %+g"):format(Attributes.nameOf(attribute.id), attribute.value)
  end
  text.fontSize = #lines > 0 and ATTRIBUTE_SIZE or COUNT_SIZE
  text.text = #lines > 0 and table.concat(lines, "\n") or "×" .. offer.count
end

function Goods.render(cell, offer)
  local card, item = cell:GetComponent("ItemCoin"), cell:Find("item"):GetComponent("PropItem")
  item:Init(offer.item, 0)
  item:SwitchText(false)
  card.title.text = Items.label(offer.item)
  showAmount(card.count, offer)
  card.button.owner.active, card.freeButton.owner.active = not offer.forAd, offer.forAd == true
  if offer.forAd then showAdButton(card, offer) else showPrice(card, offer) end
end

return Goods
