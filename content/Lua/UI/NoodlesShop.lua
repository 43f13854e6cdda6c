-- The noodle shop serves a bonus for an advertisement. Replies (accepted).
local NoodlesShop = import("UI/Parts/Offer").extend()

local function asPercent(share) return ("+ %g%%"):format(tonumber(share) * 100) end

function NoodlesShop:OnOpen(reply)
  self:Begin(reply, false)
  self.book:InitByNoodles()
  -- The cell writes a bonus of 15% as 0.15.
  self.book.dsc.text = self.book.dsc.text:gsub("%+ (0%.%d+)", asPercent)
end

function NoodlesShop:Accept() self:FinishAfterAd(AdMob.AD_ID.RAMEN_SHOP, true) end

return NoodlesShop
