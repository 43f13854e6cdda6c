-- Damaged copies of what the scripts take from outside: the server's messages and their schema,
-- ciphers, JSON, and the values that a saved run keeps in the store. Each must give a clear error
-- or be put up with, never a crash or a hang. arg[1] sets the copies of each sample.
local menus = require("lib.menus")

local ROUNDS = tonumber(arg[1] or 300)
local RUN_ROUNDS = math.max(1, ROUNDS // 20) -- each resumes a run
local PLAYED_FRAMES = 120

-- The run's keys in the store, with their kinds.
local RUN_KEYS = {
  String = { "LastMapName", "UseedMapList", "SkillBag", "NoodlesBag", "CurTryWakeList", "DropTemp",
    "UseBio", "KillBio", "UltSkill", "UsedTheme", "ArenaFightTime" },
  Int = { "Pass", "IsClearCurPass", "ReviveNum", "DropCoin", "CurBattleExp", "CurBattleLevel",
    "CurBattleLevelOld", "MapGroup", "IsDead", "PassADPlayedNum", "SkillChangeNum", "CurTheme",
    "UsedThemeClearNum", "CurLevelCfgID", "HighScoreAniPlayed", "MysteryUsedNum", "PassOld",
    "IsFirstOneChapter", "PlayMode" },
  Float = { "CurHp", "AllArenaPassScore" },
}
local TELLING = { "\0", "\t", "\n", ",", "|", "^", "#", "-", "{", "\"", "\255" }
local ODD_NUMBERS = { -1, 0, 1, 2 ^ 31 - 1, -2 ^ 31, 99999 }

-- `good` with one to four bytes changed, lost or doubled, or cut off at the end.
local function mutate(good)
  local text = good
  for _ = 1, math.random(4) do
    local at = math.random(0, #text)
    local before, after = text:sub(1, at), text:sub(at + 1)
    local roll = math.random(5)
    if roll == 1 then
      text = before .. string.char(math.random(0, 255)) .. after:sub(2)
    elseif roll == 2 then
      text = before .. TELLING[math.random(#TELLING)] .. after:sub(2)
    elseif roll == 3 then
      text = before .. after:sub(math.random(1, 9))
    elseif roll == 4 then
      text = before .. after:sub(1, math.random(1, 9)) .. after
    else
      text = before
    end
  end
  return text
end

local function tryMany(good, use)
  for _ = 1, ROUNDS do pcall(use, mutate(good)) end
end

-- What the server really says as the game starts.
drive.wait(function() return LuaModule.Instance.IsInited end)
local Session = import("Net/Session")
local answers, receive = {}, Session.receive
function Session.receive(type, payload)
  answers[#answers + 1] = { type = type, payload = payload }
  return receive(type, payload)
end
menus.setUpAccount({ level = 30, chapters = { 10 } })
Session.receive = receive
assert(#answers > 0, "the server has said nothing")

local Protocol, compile = import("Net/Protocol"), import("Net/SchemaCompiler")
local Runs = import("Game/Runs")
local sproto, crypt, json = require("sproto.core"), require("crypt"), require("rapidjson")

for _, answer in ipairs(answers) do
  tryMany(answer.payload, function(payload) return Protocol.toGame.decode(answer.type, payload) end)
  tryMany(answer.payload, sproto.unpack)
end
local schemaText = Globals.GetProtoS2C()
local schema, payload = compile(schemaText), sproto.unpack(answers[1].payload)
tryMany(schema, function(bytes)
  local damaged = sproto.newproto(bytes)
  if not damaged then return end
  local _, struct = sproto.protocol(damaged, answers[1].type)
  if struct then pcall(sproto.decode, struct, payload) end
  sproto.deleteproto(damaged)
end)
tryMany(schemaText, compile)

local key = crypt.randomkey()
local secret = crypt.desencode(key, schemaText:sub(1, 200))
tryMany(secret, function(bytes) return crypt.desdecode(key, bytes) end)
tryMany(crypt.base64encode(secret), crypt.base64decode)
tryMany(crypt.hexencode(secret), crypt.hexdecode)
tryMany(Store.GetString("account"), json.decode)
assert(Session.isSettled(), "the session has suffered")

-- A run saved two rooms in, and then its keys damaged before each resumption.
menus.enter("chapter", 1)
drive.autoplay(true)
drive.wait(function() return drive.battle() and drive.battle().room >= 2 end, 6 * 60 * 60)
drive.autoplay(false)
Globals.OpenMainScene()
menus.awaitMenu()
local saved = {}
for kind, keys in pairs(RUN_KEYS) do
  for _, name in ipairs(keys) do
    saved[name] = { kind = kind, value = Store["Get" .. kind](name) }
  end
end

local function damage(entry)
  if entry.kind == "String" then return Store.SetString(entry.name, mutate(entry.value)) end
  if math.random(4) == 1 then return Store.SetString(entry.name, mutate(tostring(entry.value))) end
  Store["Set" .. entry.kind](entry.name, ODD_NUMBERS[math.random(#ODD_NUMBERS)])
end

drive.expectErrors(".")
local resumed = 0
for _ = 1, RUN_ROUNDS do
  for name, entry in pairs(saved) do
    Store["Set" .. entry.kind](name, entry.value)
    if math.random(3) == 1 then damage({ name = name, kind = entry.kind, value = entry.value }) end
  end
  if Runs.saved() then
    resumed = resumed + 1
    Runs.resume()
    drive.wait(function() return drive.battle() or drive.find("Main") end, 6000)
    drive.autoplay(true)
    drive.frames(PLAYED_FRAMES)
    drive.autoplay(false)
    if Globals.gameScene then Globals.OpenMainScene() end
  end
  menus.awaitMenu()
end
print(("resumed=%d of %d"):format(resumed, RUN_ROUNDS))
