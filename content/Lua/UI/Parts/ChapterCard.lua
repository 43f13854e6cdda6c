-- The card by which a chapter, an elite chapter or the arena is entered.
local Account = import("Game/Account")
local Rules = import("Game/Rules")
local Runs = import("Game/Runs")
local Window = import("UI/Parts/Window")

local Mode = Globals.GamePlayMode
local ELITE_TINT = "#ff9c94"

local ChapterCard = {}
ChapterCard.__index = ChapterCard

function ChapterCard.nameOf(mode, chapter)
  if mode == Mode.Arena then return I18N.Get("menu_arena") end
  return I18N.Get(mode == Mode.Elite and "menu_elite_chapter" or "menu_chapter", chapter)
end

function ChapterCard.new(object, mode, chapter)
  local item = object:GetComponent("ChapterItem")
  local card = setmetatable({ item = item, mode = mode, chapter = chapter }, ChapterCard)
  if mode == Mode.Elite then item.imageIcon.color = ELITE_TINT end
  Window.onClick(item.btnEnter, function() card:Enter() end)
  return card
end

function ChapterCard:Enter()
  local function start() Runs.start(self.mode, self.chapter) end
  if not Runs.saved() then return start() end
  Globals.ShowMessage(I18N.Get("common_title_tips"), I18N.Get("menu_abandon"),
    I18N.Get("menu_new_run"), start, I18N.Get("common_cancel"))
end

-- Gives the name, and the progress as a text and as a share.
function ChapterCard:Describe()
  if self.mode == Mode.Arena then
    local best = Account.data.bestScore
    local toBeat = Account.rivals[1] and Account.rivals[1].score + 1 or 1
    return I18N.Get("menu_endless"), I18N.Get("menu_best", best), best / toBeat
  end
  local cleared = Rules.progress(Account.data, self.mode)[self.chapter] or 0
  local rooms = Rules.roomsOf(self.chapter)
  return I18N.Get("menu_chapter_" .. self.chapter), cleared .. " / " .. rooms, cleared / rooms
end

function ChapterCard:Refresh()
  local item, name, progress, share = self.item, self:Describe()
  item.textContent.text = ChapterCard.nameOf(self.mode, self.chapter)
  item.textTitle.text, item.textCurrentRoom.text = name, progress
  item.owner:Find("progress"):GetComponent("Slider").value = share
  item.owner:Find("picture/crown").active = share >= 1

  local isOpen = Rules.isUnlocked(Account.data, self.mode, self.chapter)
  item.btnEnter.interactable, item.objLock.active = isOpen, not isOpen
  if isOpen then return end
  item.textLock.text = I18N.Get("menu_locked", Rules.prerequisite(self.mode, self.chapter))
end

return ChapterCard
