-- The dialogue with the server. A request is sent at once, and again in each new session until it
-- is answered; the server knows a repeat by its serial. Callbacks always run in a later frame.
local Account = import("Game/Account")
local Outbox = import("Net/Outbox")
local Protocol = import("Net/Protocol")
local Timers = import("Game/Timers")

local CHECK_INTERVAL = 0.25 -- seconds
local PATIENCE = 10 -- seconds without an answer, after which the server counts as lost
local LOGIN_SERIAL = 0

local Session = {}

local state = "closed" -- or "open", or "halted" while a message box waits for the player
local isLoggedIn = false
local silence, isWatching = 0, false
local waiters = {}
local open

function Session.isSettled() return isLoggedIn and Outbox.isEmpty() end

local function halt(reason, choice, onChoice)
  state, isLoggedIn = "halted", false
  Network.Instance:Close()
  Globals.SetLoadingUIEnd() -- it would cover the box
  Globals.ShowMessageFullScreen(I18N.Get(reason .. "_title"), I18N.Get(reason),
    I18N.Get("net_retry"), function() open("login") end, I18N.Get(choice), onChoice)
end

-- Without a pending request a lost session is no matter: the next request opens another.
local function watch()
  if isWatching then return end
  isWatching = true
  Timers.after(CHECK_INTERVAL, function()
    isWatching = false
    if state ~= "open" or Session.isSettled() then return end
    silence = silence + CHECK_INTERVAL
    if Network.Instance.connected and silence < PATIENCE then return watch() end
    halt("net_lost")
  end)
end

local function send(name, request)
  local type, payload = Protocol.toServer.encode(name, request)
  Network.Instance:Send(string.pack("<I2", type) .. payload)
  watch()
end

function open(greeting)
  state, isLoggedIn, silence = "open", false, 0
  Network.Instance:ReConnect()
  send(greeting, { serial = LOGIN_SERIAL })
  for _, entry in Outbox.each() do send(entry.name, entry.request) end
end

function Session.start() open("login") end

-- `onAnswer` gets true, or false and the reason for the refusal. The account is up to date by then.
function Session.request(name, request, onAnswer)
  request.serial = math.max(Account.data.serial, Outbox.lastSerial()) + 1
  Protocol.toServer.encode(name, request) -- one that cannot be sent must not stay in the outbox
  Outbox.add({ name = name, request = request, onAnswer = onAnswer })
  if state == "halted" then return end
  if Network.Instance.connected then send(name, request) else open("login") end
end

-- Runs the action as soon as the account is known and nothing is left unanswered.
function Session.whenSettled(action)
  if Session.isSettled() then return action() end
  waiters[#waiters + 1] = action
end

local function onAnswer(answer)
  if not answer.account then
    return halt("net_damaged", "net_start_anew", function() open("startAnew") end)
  end
  isLoggedIn, silence = true, 0
  local entry = Outbox.take(answer.serial)
  Account.update(answer.account, answer.rivals)
  if entry and entry.onAnswer then entry.onAnswer(not answer.refusal, answer.refusal) end
  while #waiters > 0 and Session.isSettled() do table.remove(waiters, 1)() end
end

function Session.receive(type, payload)
  if state ~= "open" then return end
  local isSound, problem, answer = pcall(Protocol.toGame.decode, type, payload)
  if isSound then return onAnswer(answer) end
  Log.Warning("The server's message is garbled: {0}", problem)
  halt("net_lost")
end

return Session
