-- Takes what the battle reports and asks for to the server, and gives it the answers it waits for.
local json = require("rapidjson")
local Account = import("Game/Account")
local Notice = import("Game/Notice")
local Session = import("Net/Session")

local Battle = {}

-- An answer must not reach a later battle than the one that asked.
local function forThisBattle(action)
  local battle = Globals.gameScene
  return function(isGranted, refusal)
    if not isGranted then Notice.refusal(refusal) end
    if Globals.gameScene == battle then action(isGranted) end
  end
end

local function report(ending, room, items, statistics)
  local counts = assert(json.decode(statistics))
  return {
    ending = ending,
    room = room,
    rewards = assert(json.decode(items)),
    kills = (counts.killmonstercount or 0) + (counts.killbosscount or 0),
  }
end

function Battle.finishChapter(...)
  Session.request("finishRun", report(...), Notice.ifRefused)
end

function Battle.finishArena(ending, room, items, statistics, score)
  local request, oldRank = report(ending, room, items, statistics), Account.arenaStanding()
  request.score = score
  Session.request("finishRun", request, forThisBattle(function()
    local rank, gap = Account.arenaStanding()
    Globals.ArenaFightOvercb(gap, rank, rank > 0 and (oldRank == 0 or rank < oldRank))
  end))
end

function Battle.revive(payment)
  Session.request("revive", { payment = payment }, forThisBattle(function(isGranted)
    Globals.RevivePlayer(isGranted, payment)
  end))
end

-- The answer cannot say no, so a refusal names a kind of purchase that the battle ignores.
function Battle.buySeal(kind)
  Session.request("buySeal", {}, forThisBattle(function(isGranted)
    Globals.Replaceads(isGranted and kind or 0)
  end))
end

return Battle
