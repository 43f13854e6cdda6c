-- A weapon's details. Opened with (item, whether it may be put on, whether to compare it).
local Account = import("Game/Account")
local Attributes = import("Game/Attributes")
local Items = import("Game/Items")
local Notice = import("Game/Notice")
local Session = import("Net/Session")
local Window = import("UI/Parts/Window")

local BETTER, WORSE = "<color=#2c8a4b>  ▲%g</color>", "<color=#c8372d>  ▼%g</color>"

local EquipInfo = {}

function EquipInfo:OnInit()
  Window.initDialog(self)
  Window.onClick(self.wear, function()
    Session.request("wear", { item = self.id }, Notice.ifRefused)
    Window.close(self)
  end)
end

local function changeFromWorn(attribute)
  local change = attribute.value
  for _, worn in ipairs(Attributes.ofWeapon(Account.data.weapon)) do
    if worn.id == attribute.id then change = change - worn.value end
  end
  return change == 0 and "" or (change > 0 and BETTER or WORSE):format(math.abs(change))
end

function EquipInfo:ShowAttributes(compare)
  local attributes = Attributes.ofWeapon(self.id)
  for i, row in ipairs(Window.rows(self.attributes, #attributes)) do
    local attribute = attributes[i]
    Window.textAt(row, "name").text = Attributes.nameOf(attribute.id)
    Window.textAt(row, "value").text = ("%+g"):format(attribute.value)
      .. (compare and changeFromWorn(attribute) or "")
  end
end

function EquipInfo:OnOpen(id, mayWear, compare)
  local quality = QualityColorSettings.Get(EquipmentSettings.Get(id).Quality)
  local isWorn = id == Account.data.weapon
  self.id = id
  self.item:Init(id, 0)
  self.title.text = Items.label(id)
  self.quality.text, self.quality.outlineColor = I18N.Get(quality.Name), quality.Hex
  self.description.text = I18N.Get(PropsSettings.Get(id).Description)
  self:ShowAttributes(compare)
  self.wear.interactable = mayWear and not isWorn and Account.count(id) > 0
  Window.setCaption(self.wear, I18N.Get(isWorn and "equip_worn" or "equip_wear"))
  Window.showDialog(self)
end

return EquipInfo
