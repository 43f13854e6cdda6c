-- The main menu.
local Main = {}

local NEXT_LANGUAGE = { en = "zh", zh = "zh-hant", ["zh-hant"] = "ja", ja = "ko", ko = "en" }

function Main:OnInit()
  self.play.onClick = function()
    Globals.PlayClick()
    Globals.OpenGameScene()
  end
  self.language.onClick = function()
    Globals.PlayClick()
    self:SwitchLanguage()
  end
end

function Main:OnOpen()
  self.playText.text = I18N.Get("main_play")
end

function Main:SwitchLanguage()
  Globals.langId = NEXT_LANGUAGE[Globals.langId] or "en"
  Store.SetString("langId", Globals.langId)
  I18N.ReInit()
  self:OnOpen()
  Globals.PlayToast(I18N.Get("language_title"), I18N.Get("language_name"))
end

return Main
