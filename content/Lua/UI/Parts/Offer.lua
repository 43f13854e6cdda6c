-- The base of the windows in which a room's character offers something. The battle waits for
-- exactly one reply, which is given as the window closes, however that comes about.
--
-- A window calls `Begin` from its OnOpen, and has an `Accept` that leads to `Finish`.
local Window = import("UI/Parts/Window")
local watchAd = import("UI/Parts/Ads")

local Offer = {}
Offer.__index = Offer

function Offer.extend() return setmetatable({}, Offer) end

function Offer:OnInit()
  Window.initDialog(self)
  Window.onClick(self.decline, function() Window.close(self) end)
  Window.onClick(self.accept, function()
    self:SetBusy(true)
    self:Accept()
  end)
end

function Offer:SetBusy(isBusy)
  self.accept.interactable, self.decline.interactable = not isBusy, not isBusy
end

-- The further arguments are the reply if the player leaves.
function Offer:Begin(reply, ...)
  self.reply, self.answer = reply, { ... }
  self:SetBusy(false)
  Window.showDialog(self)
end

function Offer:Finish(...)
  self.answer = { ... }
  Window.close(self)
end

function Offer:FinishAfterAd(placement, ...)
  local answer = { ... }
  watchAd(placement, function(isWatched)
    if isWatched then self:Finish(table.unpack(answer)) else self:SetBusy(false) end
  end)
end

function Offer:OnClose()
  local reply = self.reply
  self.reply = nil
  if reply then reply(table.unpack(self.answer)) end
end

return Offer
