-- What comes into an account and what goes out.
local Rules = import("Game/Rules")

local MOST = 999999999 -- the battle counts in 32 bits

local Ledger = {}

function Ledger.count(account, item) return account.items[item] or 0 end

local function addExp(account, exp)
  account.exp = account.exp + exp
  while account.exp >= Rules.expToLeave(account.level) do
    account.exp = account.exp - Rules.expToLeave(account.level)
    account.level = account.level + 1
  end
end

function Ledger.grant(account, item, count)
  count = math.min(count, MOST)
  if item == Rules.Item.Exp then return addExp(account, count) end
  account.items[item] = math.min(Ledger.count(account, item) + count, MOST)
end

-- Gives the refusal if the account has too little.
function Ledger.charge(account, item, price)
  local left = Ledger.count(account, item) - price
  if left < 0 then return "funds" end
  account.items[item] = left > 0 and left or nil
end

return Ledger
