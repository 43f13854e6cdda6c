-- The stranger raises the arena score for an advertisement. Replies (accepted).
local Mystery = import("UI/Parts/Offer").extend()

local ARENA_CONFIG = 19 -- its Param2 is the bonus, in hundredths of a percent

function Mystery:OnOpen(reply)
  self:Begin(reply, false)
  local percent = ComConfigSettings.Get(ARENA_CONFIG).Param2 / 100
  self.effect.text = I18N.Get("mystery_effect", ("%g"):format(percent))
end

function Mystery:Accept() self:FinishAfterAd(AdMob.AD_ID.MYSTERY, true) end

return Mystery
