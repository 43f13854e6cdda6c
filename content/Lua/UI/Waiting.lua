-- Blocks the screen while something loads. It fades in slowly, so that a short wait goes unseen.
local Window = import("UI/Parts/Window")

local Waiting = {}

function Waiting:OnInit() Window.spin(self.spinner, 1) end
function Waiting:OnOpen() Window.fadeIn(self.shade, 0.4):SetEase("InQuad") end

return Waiting
