-- A bubble that explains an item, until the next touch.
local Window = import("UI/Parts/Window")

local CLEARANCE = 56 -- from the middle of the item
local SCREEN_MARGIN = 12

local Tip = {}

function Tip:OnInit()
  self.screen.onClick = Globals.HideTip
end

-- Above the item if there is room, else below it.
function Tip:Place(bubble, position)
  local screen, box = self.screen.rect, bubble:GetComponent("RectTransform")
  local reachX = (screen.width - box.width) / 2 - SCREEN_MARGIN
  local reachY = (screen.height - box.height) / 2 - SCREEN_MARGIN
  bubble.position = position
  local item, lift = bubble.localPosition, CLEARANCE + box.height / 2
  box.position = {
    x = math.max(-reachX, math.min(item.x, reachX)),
    y = item.y + lift <= reachY and item.y + lift or item.y - lift,
  }
end

-- The texts come localised, which rules out TipInfo's own Init.
function Tip:OnOpen(title, description, position)
  local bubble = self.info.owner
  self.info.title.text, self.info.dsc.text = title, description
  Globals.ResetLayout(bubble:GetComponent("RectTransform"))
  self:Place(bubble, position)
  Window.pop(bubble, 0.8)
end

return Tip
