-- The altar teaches a skill for an advertisement. Replies (accepted, skill id).
local Altar = import("UI/Parts/Offer").extend()

local NO_SKILL = -1

function Altar:OnOpen(reply)
  self:Begin(reply, false, NO_SKILL)
  self.skill = NinjutsuSettings.Get(Globals.GetAtarRandSkill())
  self.accept.interactable = self.skill ~= nil
  self.icon.owner.active = self.skill ~= nil
  self.name.text = self.skill and I18N.Get(self.skill.Name) or ""
  self.effect.text = I18N.Get(self.skill and self.skill.Description or "altar_silent")
  if self.skill then Globals.SetSprite(self.icon, "Icon/skill/" .. self.skill.Icon .. ".png") end
end

function Altar:Accept() self:FinishAfterAd(AdMob.AD_ID.ALTAR, true, self.skill.Id) end

return Altar
