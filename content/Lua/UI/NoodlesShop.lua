-- The noodle shop serves a bonus for an advertisement. Replies (accepted).
local NoodlesShop = import("UI/Parts/Offer").extend()

function NoodlesShop:OnOpen(reply)
  self:Begin(reply, false)
  self.book:InitByNoodles()
end

function NoodlesShop:Accept() self:FinishAfterAd(AdMob.AD_ID.RAMEN_SHOP, true) end

return NoodlesShop
