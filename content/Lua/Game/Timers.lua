-- Actions that run later.
local Timers = {}

local repeating = {} -- by slot of LuaTimer

LuaTimer.InitTimer()

-- Once, and even while the game is paused.
function Timers.after(seconds, action)
  Tween.Sequence(UIModule.Instance.UIRoot):SetUnscaled():AppendInterval(seconds):OnComplete(action)
end

-- Every so many whole seconds of game time. Gives the function that stops it.
function Timers.every(seconds, action)
  local slot = 0
  while repeating[slot] do slot = slot + 1 end
  repeating[slot] = action
  LuaTimer.OpenTimer(slot, seconds)
  return function()
    repeating[slot] = nil
    LuaTimer.CloseTimer(slot)
  end
end

-- A timer may have been stopped since it expired.
function Timers.expire(slot)
  if repeating[slot] then repeating[slot]() end
end

return Timers
