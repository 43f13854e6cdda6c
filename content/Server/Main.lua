-- The game server: one account, and one answer to each request. See docs/protocol.md.
local Protocol = import("Net/Protocol")
local Requests = import("Requests")
local Storage = import("Storage")

local REMEMBERED_REFUSALS = 16

local RIVALS = {
  { name = "Tsukikage", score = 6000 },
  { name = "Kasumi", score = 3000 },
  { name = "Hayate", score = 1500 },
  { name = "Suzume", score = 700 },
  { name = "Ponta", score = 250 },
}

local function earlierRefusal(account, serial)
  for _, refusal in ipairs(account.refusals) do
    if refusal.serial == serial then return refusal.reason end
  end
end

-- A request that comes again gets the same verdict, and changes nothing.
local function handleOnce(account, name, request)
  if request.serial <= account.serial then return earlierRefusal(account, request.serial) end
  local reason = Requests[name](account, request)
  if reason then table.insert(account.refusals, { serial = request.serial, reason = reason }) end
  if #account.refusals > REMEMBERED_REFUSALS then table.remove(account.refusals, 1) end
  account.serial = request.serial
  Storage.save(account)
  return reason
end

local function answer(name, request)
  if name == "startAnew" then Storage.setDamagedAside() end
  local account = Storage.load()
  if not account then return { serial = request.serial, refusal = "damaged" } end
  return {
    serial = request.serial,
    refusal = Requests[name] and handleOnce(account, name, request),
    account = account,
    rivals = RIVALS,
  }
end

return function(send)
  return function(type, payload)
    send(Protocol.toGame.encode("answer", answer(Protocol.toServer.decode(type, payload))))
  end
end
