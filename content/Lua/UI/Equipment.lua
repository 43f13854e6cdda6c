-- The hero and the bag. The battle's result opens it with (slot, item), to show a weapon just won.
local Account = import("Game/Account")
local Attributes = import("Game/Attributes")
local Hero = import("UI/Parts/Hero")
local Item = import("Game/Rules").Item
local Items = import("Game/Items")
local Window = import("UI/Parts/Window")

-- The weapons by their ArmsType, and then all else.
local GROUPS = { "equip_group_1", "equip_group_2", "equip_group_3", "equip_group_items" }
local MONEY = { [Item.Coin] = true, [Item.Jade] = true }
local UNFOLDED_ANGLE = -90

local Equipment = {}

-- The better of two weapons has the higher id.
local function sortedBag()
  local groups = {}
  for i in ipairs(GROUPS) do groups[i] = {} end
  for item in pairs(Account.data.items) do
    local weapon = EquipmentSettings.Get(item)
    if not MONEY[item] then table.insert(groups[weapon and weapon.ArmsType or #GROUPS], item) end
  end
  for _, group in ipairs(groups) do table.sort(group, function(a, b) return a > b end) end
  return groups
end

local function renderCell(cell, id)
  local item, count = cell:Find("item"):GetComponent("PropItem"), Account.count(id)
  item:Init(id, EquipmentSettings.Get(id) and 0 or count)
  item:SwitchWear(id == Account.data.weapon)
  item:ShowCount(count)
  item:SwitchText(count > 1 or not item.isEquip)
end

function Equipment:Render(title, cell, group, index)
  if cell then return renderCell(cell, self.groups[group + 1][index + 1]) end
  Window.textAt(title, "Text").text = I18N.Get(GROUPS[group + 1])
  title:Find("arrow").localRotation = self.folded[group + 1] and 0 or UNFOLDED_ANGLE
end

function Equipment:OnInit()
  Window.initDialog(self)
  Window.followAccount(self)
  self.folded = {}
  self.bag:Init(function(...) self:Render(...) end, nil, function(number, isUnfolded, title)
    Globals.PlayClick()
    self.folded[number] = not isUnfolded
    self:Render(title, nil, number - 1)
  end)
end

function Equipment:ShowHero()
  local account, base = Account.data, BioSettings.GetByName("Player")
  self.worn:Init(account.weapon, 0)
  self.wornName.text = Items.label(account.weapon)
  self.health.text = math.floor(base.Hp + Globals.GetAttrExtVal(Attributes.HEALTH, 0))
  self.attack.text = math.floor(base.Attack + Globals.GetAttrExtVal(Attributes.ATTACK, 0))
  self.record.text = I18N.Get("equip_record", account.runs, account.kills)
  if self.shownWeapon and self.shownWeapon ~= account.weapon then
    self.worn:PlayAni()
    Hero.showOff(self.hero)
  else
    Hero.idle(self.hero)
  end
  self.shownWeapon = account.weapon
end

function Equipment:Refresh()
  self:ShowHero()
  self.groups = sortedBag()
  local counts = {}
  for i, group in ipairs(self.groups) do counts[i] = #group end
  self.bag:ShowList(table.concat(counts, "|"))
end

function Equipment:OnOpen(_, item)
  self:Refresh()
  Window.showDialog(self)
  if item then Window.open("EquipInfo", item, true, true) end
end

return Equipment
