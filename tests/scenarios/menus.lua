-- The title screen, the shop and the bag, worked by clicks.
local menus = require("lib.menus")
menus.setUpAccount({ chapters = { 10, 4 }, items = { [100101] = 1, [102] = 200, [10001] = 12345 } })
menus.awaitMenu()

for _, case in ipairs({
  { "chapters", "chapterPage/chapter2", true }, { "chapters", "chapterPage/chapter3", false },
  { "elite", "elitePage/chapter1", true }, { "elite", "elitePage/chapter2", false },
  { "arena", "arenaPage/chapter1", true },
}) do
  drive.click("Main/tabs/" .. case[1])
  assert(menus.canClick(case[2] .. "/enter") == case[3], case[2])
end
assert(not drive.find("Main/continue"))

-- Coins buy a crossbow, and an advertisement brings more if it is watched to its end.
menus.open("Main/shop", "Shop")
assert(not menus.canClick("weaponPage/0/buy"), "the shuriken is owned")
menus.open("weaponPage/1/buy", "ShowMessage")
drive.click("ShowMessage/accept")
assert(menus.count(100201) == 1 and menus.count(102) == 50)
drive.click("weaponPage/2/buy")
assert(not drive.find("ShowMessage"), "the bow is too dear")
drive.click("Shop/tabs/supplies")
for _, case in ipairs({ { "skip", 50 }, { "finish", 200 } }) do
  drive.click("supplyPage/0/free")
  menus.answerStandIn(case[1])
  assert(menus.count(102) == case[2])
end
local countdown = menus.textOf("supplyPage/0/free/Text")
drive.frames(130)
assert(not menus.canClick("supplyPage/0/free"))
assert(menus.textOf("supplyPage/0/free/Text") ~= countdown)

drive.click("Shop/tabs/mall")
if Globals.GetOSPlatform() == "Linux" then
  assert(drive.find("Shop/phonesOnly") and not menus.canClick("jade_small/buy"))
else
  drive.expectErrors("UserCancelled")
  for _, case in ipairs({ { "cancel", 0 }, { "finish", 160 }, { "finish", 240 } }) do
    drive.click("jade_small/buy")
    menus.answerStandIn(case[1])
    assert(menus.count(103) == case[2])
  end
end
drive.click("Shop/panel/close")
assert(menus.textOf("ResourceBar/Coin/Text") == "200")

-- The crossbow is put on, and an item explains itself.
menus.open("Main/equipment", "Equipment")
assert(menus.textOf("bag/3-0/item/text") == "X12K")
menus.open("bag/1-0/item", "EquipInfo")
drive.click("EquipInfo/wear")
assert(menus.account().weapon == 100201)
menus.open("bag/3-0/item", "Tip")
assert(menus.textOf("Tip/title") == I18N.Get("item_name_10001"))
drive.click("Tip/close")
drive.click("Equipment/panel/close")

-- A new language also reaches the windows that were loaded before.
menus.open("Main/language", "Language")
drive.click("Language/ja")
assert(Store.GetString("langId") == "ja" and menus.textOf("Main/shop/Text") == "店")
menus.open("Main/equipment", "Equipment")
assert(menus.textOf("Equipment/ribbon/title") == "装備")
drive.click("Equipment/panel/close")

drive.click("Main/music")
assert(not Globals.audioMgr:IsOpenBgmChannel() and Globals.audioMgr:IsOpenSoundChannel())
drive.click("Main/music")
assert(Globals.audioMgr:IsOpenBgmChannel())
