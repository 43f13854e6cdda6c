-- The account as the server last told it. Only the server changes it; every change is passed on to
-- the battle and to the windows that listen.
local Attributes = import("Game/Attributes")
local Rules = import("Game/Rules")

local Account = {
  data = { serial = 0, items = {}, weapon = Rules.STARTING_WEAPON }, -- until the first answer
  rivals = {},
}

local listeners = {}

function Account.count(item) return Account.data.items[item] or 0 end

function Account.onChange(listener) listeners[#listeners + 1] = listener end

-- The rank is 0 without a score. The gap is to the rival just above, who wins a tie.
function Account.arenaStanding()
  local best, rank, gap = Account.data.bestScore, 1, 0
  if best == 0 then return 0, 0 end
  for _, rival in ipairs(Account.rivals) do
    if rival.score >= best then rank, gap = rank + 1, rival.score - best end
  end
  return rank, gap
end

local function fillBaseInfo(data)
  local info = Globals.baseInfo
  info.lev, info.exp, info.nextexp = data.level, data.exp, Rules.expToLeave(data.level)
  info.coin, info.jade = Account.count(Rules.Item.Coin), Account.count(Rules.Item.Jade)
  info.lastpaytime = data.lastPayTime
end

local function grantAttributes(list, reason)
  for _, attribute in ipairs(list) do Globals.AddAttrExt(attribute.id, attribute.value, reason) end
end

function Account.update(data, rivals)
  local oldLevel = Account.data.level
  Account.data, Account.rivals = data, rivals
  fillBaseInfo(data)
  Globals.SetSelfAreanScore(data.bestScore)
  Globals.InitAttrExt()
  grantAttributes(Attributes.ofWeapon(data.weapon), "weapon")
  grantAttributes(Attributes.ofLevel(data.level), "level")
  if oldLevel and data.level > oldLevel then Globals.FirebaseLevelup(data.level) end
  Globals.ItemSyn()
  for _, listener in ipairs(listeners) do listener() end
end

return Account
