-- What a player's hands do that several scenarios need.
local hands = {}

-- Holds a key down for so many frames.
function hands.press(key, frames)
  drive.key(key, true)
  drive.frames(frames)
  drive.key(key, false)
end

-- Saves a picture into the folder that the scenario was given, if it was given one.
function hands.picture(name)
  if arg[1] then drive.shot(("%s/%s.png"):format(arg[1], name)) end
end

return hands
