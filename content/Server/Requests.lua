-- One function to a request. It either changes the account, or leaves it alone and gives the reason
-- for its refusal.
local crypt = require("crypt")
local Ledger = import("Ledger")
local Offers = import("Game/Offers")
local Rules = import("Game/Rules")

local Item, Ending, Payment, Mode = Rules.Item, Rules.Ending, Rules.Payment, Globals.GamePlayMode
local REVIVE_CONFIG, SEAL_CONFIG = 10, 17 -- rows of ComConfig
local ARENA_CHAPTER, ELITE_LEVEL = -1, 1

local Requests = {}

local function modeOf(room)
  if room.Chapter == ARENA_CHAPTER then return Mode.Arena end
  return room.LevelType == ELITE_LEVEL and Mode.Elite or Mode.Chapter
end

local function areRewardsSound(rewards)
  for _, reward in ipairs(rewards) do
    if not PropsSettings.Get(reward.type or 0) or (reward.count or 0) <= 0 then return false end
  end
  return true
end

local function recordRooms(progress, chapter, cleared)
  for earlier = 1, chapter do progress[earlier] = progress[earlier] or 0 end
  progress[chapter] = math.max(progress[chapter], cleared)
end

local function recordRun(account, room, request)
  local mode, isCleared = modeOf(room), request.ending == Ending.Cleared
  if room.Chapter == Rules.TUTORIAL then
    account.tutorialDone = account.tutorialDone or isCleared
    return
  end
  if mode == Mode.Arena then
    account.bestScore = math.max(account.bestScore, request.score or 0)
  else
    local cleared = isCleared and Rules.roomsOf(room.Chapter) or room.Number - 1
    recordRooms(Rules.progress(account, mode), room.Chapter, cleared)
  end
  if request.ending ~= Ending.Quit then account.runs = account.runs + 1 end
end

function Requests.finishRun(account, request)
  local room, rewards = GameLevelsSettings.Get(request.room or 0), request.rewards or {}
  if not room or not areRewardsSound(rewards) then return "invalid" end
  if not Rules.isUnlocked(account, modeOf(room), room.Chapter) then return "locked" end
  for _, reward in ipairs(rewards) do Ledger.grant(account, reward.type, reward.count) end
  account.kills = account.kills + math.max(request.kills or 0, 0)
  recordRun(account, room, request)
end

function Requests.revive(account, request)
  local prices = ComConfigSettings.Get(REVIVE_CONFIG)
  if request.payment == Payment.Jade then
    return Ledger.charge(account, Item.Jade, prices.Param2)
  elseif request.payment == Payment.ReviveCoin then
    return Ledger.charge(account, Item.ReviveCoin, prices.Param3)
  elseif request.payment ~= Payment.Ad then
    return "invalid"
  end
end

function Requests.buySeal(account)
  return Ledger.charge(account, Item.Jade, ComConfigSettings.Get(SEAL_CONFIG).Param4)
end

function Requests.wear(account, request)
  local item = request.item
  if Ledger.count(account, item) == 0 or not EquipmentSettings.Get(item) then return "invalid" end
  account.weapon = item
end

local function payWithAd(account)
  local now = Rules.now()
  if now < account.nextAdReward then return "early" end
  account.nextAdReward = now + Offers.AD_COOLDOWN
end

local function pay(account, offer)
  if offer.forAd then return payWithAd(account) end
  return Ledger.charge(account, offer.currency, offer.price)
end

function Requests.buy(account, request)
  local offer = Offers.find(request.offer)
  if not offer then return "invalid" end
  if Offers.isSoldOut(account, offer) then return "owned" end
  return pay(account, offer) or Ledger.grant(account, offer.item, offer.count)
end

-- A receipt that is known already succeeds without paying out, so that the game can consume it.
function Requests.redeem(account, request)
  local pack = Offers.findPack(request.product)
  if not pack or (request.receipt or "") == "" then return "invalid" end
  local digest = crypt.hexencode(crypt.sha1(request.receipt))
  if account.receipts[digest] then return end
  account.receipts[digest] = true
  Ledger.grant(account, Item.Jade, pack.count * (Offers.isPackDoubled(account) and 2 or 1))
  account.lastPayTime = Rules.now()
end

function Requests.adWatched(account) account.adsWatched = account.adsWatched + 1 end

return Requests
