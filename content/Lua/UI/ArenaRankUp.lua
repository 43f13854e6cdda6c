-- Celebrates a new rank in the arena.
local Account = import("Game/Account")
local Window = import("UI/Parts/Window")
local showRanking = import("UI/Parts/Ranking")

local ArenaRankUp = {}

function ArenaRankUp:OnInit()
  Window.initDialog(self)
  Window.onClick(self.accept, function() Window.close(self) end)
end

function ArenaRankUp:OnOpen()
  self.rank.text = I18N.Get("arena_rank", (Account.arenaStanding()))
  Window.showDialog(self)
  Window.pop(self.crown, 0):SetDelay(0.25)
  Window.pop(showRanking(self.ranking), 1.15):SetDelay(0.45)
  Globals.RandomPlay("clearance")
end

return ArenaRankUp
