-- The requests that wait for their answers, oldest first. Those that bring the player something are
-- also kept in the store, so that a restart sends them again.
local json = require("rapidjson")

local STORE_KEY = "outbox"
local DURABLE = { finishRun = true, redeem = true }

local Outbox = {}

local entries = json.decode(Store.GetString(STORE_KEY, "[]")) or {}

local function save()
  local kept = json.array()
  for _, entry in ipairs(entries) do
    if DURABLE[entry.name] then kept[#kept + 1] = { name = entry.name, request = entry.request } end
  end
  Store.SetString(STORE_KEY, json.encode(kept, { sort_keys = true }))
end

function Outbox.add(entry)
  entries[#entries + 1] = entry
  save()
end

function Outbox.take(serial)
  for i, entry in ipairs(entries) do
    if entry.request.serial == serial then
      table.remove(entries, i)
      save()
      return entry
    end
  end
end

function Outbox.each() return ipairs(entries) end
function Outbox.isEmpty() return #entries == 0 end

function Outbox.lastSerial()
  return #entries > 0 and entries[#entries].request.serial or 0
end

return Outbox
