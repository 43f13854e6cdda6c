-- Sets up what a scenario sees: `drive`, `arg`, `print` and `require`.
local native, scenario, args = ...

local DEFAULT_WAIT = 600 -- frames
local START_UP_WAIT = 6000
local CLICK_FINGER = 99

local drive = {}
local expected = {}

function drive.frames(count)
  for _ = 1, count or 1 do coroutine.yield() end
end

function drive.wait(condition, maxFrames)
  maxFrames = maxFrames or DEFAULT_WAIT
  for _ = 1, maxFrames do
    local result = condition()
    if result then return result end
    drive.frames(1)
  end
  return condition() or error(("still waiting after %d frames"):format(maxFrames), 2)
end

function drive.ready()
  drive.wait(native.isReady, START_UP_WAIT)
end

drive.find = native.find
drive.autoplay = native.autoplay
drive.battle = native.battle
drive.objectCount = native.objectCount
drive.loaderCount = native.loaderCount
drive.key = native.key
drive.server = native.server
drive.shot = native.shot

function drive.touch(finger, x, y, down)
  native.touch(finger, { x = x, y = y }, down)
end

function drive.click(path)
  local target = drive.find(path) or error(("there is no %s to click"):format(path), 2)
  local point = EventSystem.ScreenPointOf(target)
  local hit = EventSystem.HitAt(point)
  if not hit then error(("no touch reaches %s"):format(path), 2) end
  if not native.isTouchable(target) then
    error(("%s is covered by %s"):format(path, hit.path), 2)
  end
  for _, down in ipairs({ true, false }) do
    native.touch(CLICK_FINGER, point, down)
    drive.frames(1)
  end
end

function drive.expectErrors(pattern)
  expected[#expected + 1] = pattern
end

local function printLine(...)
  local words = table.pack(...)
  for i = 1, words.n do words[i] = tostring(words[i]) end
  io.stdout:write(table.concat(words, "\t"), "\n"):flush()
end

local function findBesideScenario(name)
  local file, reason = package.searchpath(name, (scenario:match("^.*/") or "") .. "?.lua")
  return file and assert(loadfile(file)) or reason
end

args[0] = scenario
_G.drive, _G.arg, _G.print = drive, args, printLine
table.insert(package.searchers, findBesideScenario)

-- For the driver's summary.
local hooks = {}

local function isExpected(message)
  for _, pattern in ipairs(expected) do
    if message:find(pattern) then return true end
  end
end

function hooks.countUnexpected(errors)
  local count = 0
  for _, message in ipairs(errors) do
    if not isExpected(message) then count = count + 1 end
  end
  return count
end

-- Drops what differs between two runs of the same seed: guids, and Unix times in seconds.
function hooks.withoutStamps(text)
  local guid = ("%x"):rep(8) .. ("%-%x%x%x%x"):rep(4) .. ("%x"):rep(8)
  local stamp = "%f[%d][12]" .. ("%d"):rep(9) .. "%f[%D]"
  return (text:gsub(guid, ""):gsub(stamp, ""))
end

return hooks
