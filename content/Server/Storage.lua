-- Keeps the account in the store, as JSON. What is missing from it reads as in a new account.
local json = require("rapidjson")
local Rules = import("Game/Rules")

local KEY = "account"

local Storage = {}

local function newAccount()
  local Item = Rules.Item
  return {
    serial = 0, level = 1, exp = 0, runs = 0, kills = 0, bestScore = 0,
    lastPayTime = 0, nextAdReward = 0, adsWatched = 0,
    weapon = Rules.STARTING_WEAPON,
    items = { [Rules.STARTING_WEAPON] = 1, [Item.Jade] = 60, [Item.ReviveCoin] = 1 },
    tutorialDone = false, chapters = {}, elites = {},
    -- These never leave the server.
    receipts = {}, refusals = {},
  }
end

local function isCount(value) return math.type(value) == "integer" and value >= 0 end

local function all(values, isSound)
  for key, value in pairs(values) do
    if not isSound(value, key) then return false end
  end
  return true
end

local function isSound(stored)
  local model = newAccount()
  local function fitsModel(value, key)
    return type(value) == type(model[key]) and (type(value) ~= "number" or isCount(value))
  end
  local function isStock(count, item) return isCount(count) and isCount(tonumber(item)) end
  local function isTable(value) return type(value) == "table" end
  return isTable(stored) and stored.level ~= nil and all(stored, fitsModel)
    and all(stored.items or {}, isStock) and all(stored.refusals or {}, isTable)
    and all(stored.chapters or {}, isCount) and all(stored.elites or {}, isCount)
end

-- JSON has only texts for keys.
local function withKeys(convert, items)
  local converted = {}
  for item, count in pairs(items) do converted[convert(item)] = count end
  return converted
end

-- Gives nil if the stored account is damaged.
function Storage.load()
  local account = newAccount()
  if not Store.HasKey(KEY) then return account end
  local stored = json.decode(Store.GetString(KEY))
  if not isSound(stored) then return nil end
  stored.items = stored.items and withKeys(tonumber, stored.items)
  for key, value in pairs(stored) do
    account[key] = type(value) == "table" and setmetatable(value, nil) or value
  end
  -- An update may have taken the worn weapon away, which leaves the rest of the account sound.
  if not EquipmentSettings.Get(account.weapon) then
    Log.Warning("The account wears weapon {0}, which the tables lack", account.weapon)
    account.weapon = Rules.STARTING_WEAPON
  end
  return account
end

function Storage.save(account)
  local stored = {}
  for key, value in pairs(account) do stored[key] = value end
  stored.items = withKeys(tostring, account.items)
  Store.SetString(KEY, json.encode(stored, { sort_keys = true }))
end

-- The text stays in the store, under the first free key of "account.damaged.1", "...2" and so on.
function Storage.setDamagedAside()
  if Storage.load() then return end
  local number = 1
  while Store.HasKey(KEY .. ".damaged." .. number) do number = number + 1 end
  Store.SetString(KEY .. ".damaged." .. number, Store.GetString(KEY))
  Store.DeleteKey(KEY)
end

return Storage
