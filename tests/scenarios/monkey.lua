-- Usage: monkey.lua [FRAMES]
-- Random keys and touches, on whatever screen they lead to: half of the touches land anywhere, the
-- rest on a button that shows. The game must log no error, and never strand the player: some
-- button must always be there to touch, but in a battle and for a short while between screens.
-- --seed decides the run.
local menus = require("lib.menus")

local FRAMES = tonumber(arg[1] or 20000)
local STRANDED = 20 * 60 -- frames without a way out
local KEYS = { "Left", "Right", "Up", "Down", "Space" }
local FINGERS = 3

menus.setUpAccount({
  level = 30, chapters = { 10, 3 }, items = { [102] = 5000, [103] = 300, [107] = 5 },
})

local function topOf(object)
  while object.parent do object = object.parent end
  return object
end

-- The menus, the stand-ins for advertisements and stores, and the battle.
local function roots()
  local found, seen = {}, {}
  local scene = Globals.gameScene
  local candidates = { drive.find("UIRoot"), drive.find("StandIn"), scene and scene.owner }
  for i = 1, 3 do
    local top = candidates[i] and topOf(candidates[i])
    if top and not seen[top] then found[#found + 1], seen[top] = top, true end
  end
  return found
end

-- The buttons that a touch would reach, as the points to touch.
local function touchableButtons()
  local points = {}
  for _, root in ipairs(roots()) do
    for _, button in ipairs(root:GetComponentsBelow("Button")) do
      local object = button.owner
      if object.activeInScene and button.interactable then
        local point = EventSystem.ScreenPointOf(object)
        local hit = EventSystem.HitAt(point)
        if hit and hit.path:sub(1, #object.path) == object.path then points[#points + 1] = point end
      end
    end
  end
  return points
end

local function isPlaying()
  local battle = drive.battle()
  return battle and not battle.isDead and not battle.isOver
end

local down = {}
local function fidget()
  local roll = math.random(100)
  if roll <= 10 then
    local key = KEYS[math.random(#KEYS)]
    down[key] = not down[key]
    drive.key(key, down[key])
  elseif roll <= 14 then
    local buttons = touchableButtons()
    local point = #buttons > 0 and math.random(2) == 1 and buttons[math.random(#buttons)]
      or { x = math.random(0, Screen.width - 1), y = math.random(0, Screen.height - 1) }
    local finger = math.random(FINGERS)
    drive.touch(finger, point.x, point.y, true)
    drive.frames(math.random(1, 3))
    drive.touch(finger, point.x, point.y, false)
  end
end

-- The names of the windows that show, for the record of where the touches have led.
local seen = {}
local function noteWindows()
  for _, root in ipairs({ "MainUIRoot", "NormalUIRoot" }) do
    for _, window in ipairs(drive.find(root).children) do
      if window.activeInScene then seen[window.name] = true end
    end
  end
  if drive.battle() then seen.battle = true end
end

local stranded = 0
for frame = 1, FRAMES do
  fidget()
  drive.frames(1)
  if frame % 30 == 0 then
    noteWindows()
    stranded = (isPlaying() or #touchableButtons() > 0) and 0 or stranded + 30
    assert(stranded < STRANDED, ("nothing to touch for %d frames"):format(stranded))
  end
end
local names = {}
for name in pairs(seen) do names[#names + 1] = name end
table.sort(names)
print("seen: " .. table.concat(names, " "))
