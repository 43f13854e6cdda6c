-- The choice of language.
local Window = import("UI/Parts/Window")

local LANGUAGES = {
  { id = "en", name = "English" },
  { id = "zh", name = "简体中文" },
  { id = "zh-hant", name = "繁體中文" },
  { id = "ja", name = "日本語" },
  { id = "ko", name = "한국어" },
}
local WINDOWS_BEHIND = { "Main", "ResourceBar" }

local Language = {}

function Language:Choose(id)
  Globals.langId = id
  Store.SetString("langId", id)
  I18N.ReInit()
  for _, name in ipairs(WINDOWS_BEHIND) do UIModule.Instance:GetUIBase(name).LuaTable:Refresh() end
  Window.close(self)
end

function Language:OnInit()
  Window.initDialog(self)
  self.rows = Window.rows(self.list, #LANGUAGES)
  for i, row in ipairs(self.rows) do
    local language, item = LANGUAGES[i], row:GetComponent("SelectItem")
    row.name, item.text.text = language.id, language.name
    Window.onClick(item.button, function() self:Choose(language.id) end)
  end
end

function Language:OnOpen()
  for _, row in ipairs(self.rows) do row:Find("check").active = row.name == Globals.langId end
  Window.showDialog(self)
end

return Language
