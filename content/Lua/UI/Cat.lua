-- The lucky cat draws one of four prizes. Replies (item or skill id, count), or (0, 0).
local Rules = import("Game/Rules")
local Window = import("UI/Parts/Window")

local Cat = import("UI/Parts/Offer").extend()

local CURE = 1300
local SKILLS = { 1001, 1002, 1003, 1004 } -- the plain ones, which can be learned again and again
local SKILL_ICON_SCALE = { x = 1.4, y = 1.4 } -- as large as the items beside it
local LAPS = 3
local FASTEST_HOP, SLOWEST_HOP, SHOW_PRIZE = 0.05, 0.3, 0.9 -- seconds

local function skillPrize()
  local learnable = {}
  for _, id in ipairs(SKILLS) do
    if Globals.CheckSkill(id) then learnable[#learnable + 1] = id end
  end
  return { id = #learnable > 0 and learnable[math.random(#learnable)] or CURE, count = 1 }
end

-- They grow with the room's number.
local function prizesFor(room)
  return {
    { id = Rules.Item.Coin, count = 40 + 10 * room.Number },
    skillPrize(),
    { id = Rules.Item.BattleExp, count = 30 + 5 * room.Number },
    { id = CURE, count = 1 },
  }
end

function Cat:OnOpen(roomId, reply)
  self:Begin(reply, 0, 0)
  self.drawn = prizesFor(GameLevelsSettings.Get(roomId))
  self.cells = self.prizes.children
  for i, prize in ipairs(self.drawn) do
    local cell = self.cells[i]:GetComponent("PropItem")
    cell:InitByCat(prize.id, prize.count)
    cell:SwitchText(prize.count > 1)
    if NinjutsuSettings.Get(prize.id) then cell.ico.owner.localScale = SKILL_ICON_SCALE end
  end
  self.marker.active, self.caption.text = false, ""
end

function Cat:Mark(index)
  local id = self.drawn[index].id
  self.marker.active, self.marker.position = true, self.cells[index].position
  self.caption.text = I18N.Get((PropsSettings.Get(id) or NinjutsuSettings.Get(id)).Name)
  Globals.RandomPlay("slot")
end

function Cat:Accept()
  local winner = math.random(#self.drawn)
  local hops, roll = LAPS * #self.drawn + winner, Tween.Sequence(self.prizes):SetUnscaled()
  for hop = 1, hops do
    roll:AppendInterval(FASTEST_HOP + (SLOWEST_HOP - FASTEST_HOP) * (hop / hops) ^ 3)
      :AppendCallback(function() self:Mark((hop - 1) % #self.drawn + 1) end)
  end
  roll:AppendCallback(function()
    Window.pop(self.cells[winner], 1.5)
    Globals.RandomPlay("equicDrop")
  end)
  roll:AppendInterval(SHOW_PRIZE):OnComplete(function()
    self:Finish(self.drawn[winner].id, self.drawn[winner].count)
  end)
end

return Cat
