-- The account's stamina, coins and jade, along the top of the menu.
local ResourceBar = {}

function ResourceBar:OnInit() end

function ResourceBar:OnOpen()
  local account = Globals.baseInfo
  self.stamina.text = ("%d/%d"):format(account.curstamina, account.maxstamina)
  self.coin.text = account.coin
  self.jade.text = account.jade
end

return ResourceBar
