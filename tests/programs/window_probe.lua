-- Logs the jump key, and quits on a click in the top left corner of the window.
import("GameMain")

local canvas = SceneObject.Create("Probe")
canvas:AddComponent("Canvas").sortingOrder = 1000000
local corner = SceneObject.Create("Corner", canvas)
local rect = corner:AddComponent("RectTransform")
rect.anchor, rect.size, rect.position = "top-left", { 120, 120 }, { 0, 0 }
corner:AddComponent("Image")
corner:AddComponent("Button").onClick = function()
  print("probe: click")
  Application.Quit()
end

local started = false
local function watch()
  if not started and UIModule.Instance:GetUIBase("Main") then
    started = true
    print("probe: started")
  end
  if Input.GetButtonDown("Jump") then print("probe: key") end
  Globals.DelayAction(nil, watch, 0)
end
watch()
