-- The title screen, from which runs are started and the other menus opened.
local ChapterCard = import("UI/Parts/ChapterCard")
local Hero = import("UI/Parts/Hero")
local Runs = import("Game/Runs")
local Window = import("UI/Parts/Window")
local showRanking = import("UI/Parts/Ranking")

local Mode = Globals.GamePlayMode
local PAGE_MODES = { Mode.Chapter, Mode.Elite, Mode.Arena }
local MIST_WIDTH, MIST_PASSAGE = 1136, 70 -- pixels, seconds

local Main = {}

function Main:InitCards()
  self.cards = {}
  for i, page in ipairs(self.tabs.pages) do
    for chapter, item in ipairs(page:GetComponentsBelow("ChapterItem", true)) do
      table.insert(self.cards, ChapterCard.new(item.owner, PAGE_MODES[i], chapter))
    end
  end
  Window.animateTabs(self.tabs)
end

-- `channel` is "Bgm" or "Sound", as in the audio manager's methods.
local function showChannel(button, channel)
  local audio = Globals.audioMgr
  local isOpen = audio["IsOpen" .. channel .. "Channel"](audio)
  button.owner:Find("muted").active = not isOpen
  Window.onClick(button, function()
    audio[(isOpen and "Close" or "Open") .. channel .. "Channel"](audio, true)
    showChannel(button, channel)
  end)
end

local function sway(tween) tween:SetEase("InOutSine"):SetLoops(-1, true):SetUnscaled() end

function Main:StartIdleMotion()
  local mist, logo = self.mist, self.title:Find("logo")
  Tween.AnchoredMove(mist, { x = MIST_WIDTH, y = mist.position.y }, MIST_PASSAGE)
    :SetEase("Linear"):SetLoops(-1):SetUnscaled()
  sway(Tween.LocalMoveY(logo, logo.localPosition.y + 8, 2.2))
  sway(Tween.Scale(self.continue, 1.03, 0.7))
end

function Main:OnInit()
  self:InitCards()
  self:StartIdleMotion()
  Window.onClick(self.continue, Runs.resume)
  Window.onClick(self.equipment, function() Window.open("Equipment") end)
  Window.onClick(self.shop, function() Window.open("Shop", "weapons") end)
  Window.onClick(self.language, function() Window.open("Language") end)
  Window.followAccount(self)
end

function Main:ShowSavedRun()
  local run = Runs.saved()
  self.continue.owner.active = run ~= nil
  if not run then return end
  local name = ChapterCard.nameOf(run.mode, run.chapter)
  Window.setCaption(self.continue, I18N.Get("menu_continue", name, math.max(run.room, 1)))
end

function Main:Refresh()
  Window.translate(self)
  for _, card in ipairs(self.cards) do card:Refresh() end
  showRanking(self.ranking)
  self:ShowSavedRun()
  Hero.idle(self.hero)
end

function Main:OnOpen()
  self:Refresh()
  showChannel(self.music, "Bgm")
  showChannel(self.sound, "Sound")
  Window.pop(self.title, 0.6)
  Window.pop(self.board, 0.9)
end

return Main
