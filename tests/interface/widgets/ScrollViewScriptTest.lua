local function part(name, parent, size)
  local object = SceneObject.Create(name, parent)
  local rect = object:AddComponent("RectTransform")
  rect.anchor = "top-left"
  rect.size = size
  return object
end

local function makeList(class)
  local view = part("view", nil, { 200, 100 })
  local content = part("content", view, { 200, 100 })
  part("cell", content, { 200, 40 }):AddComponent("Text")
  part("Button", content, { 200, 20 })
  view:AddComponent("ScrollRect")
  return view:AddComponent(class)
end

function tests.AListHandsOverItsCellsEvenIfTheCallbackShowsAnother()
  local list, seen = makeList("DataScrollView"), {}
  assert(not list.isInit)
  list:Init(function(cell, number)
    cell:GetComponent("Text").text = "entry " .. number
    seen[#seen + 1] = cell:GetComponent("Text").text
    if number == 2 then
      list:ShowList(1)
    end
  end)
  assert(list.isInit and not list.isShowed)
  list:ShowList(50)
  same(seen, { "entry 1", "entry 2", "entry 1" })
  same({ list.isShowed, list.planeWidth, list.planeHeight, list.cellWidth, list.cellHeight },
    { true, 200.0, 100.0, 200.0, 40.0 })
end

function tests.AGroupedListRendersCellsThenTitlesAndRefusesBadCounts()
  local list, seen = makeList("TitleScrollView"), {}
  list:Init(function(title, cell, group, index)
    seen[#seen + 1] = { title.name, cell and cell.name or "title", group, index }
  end, function() end)
  list:ShowList("1|0")
  same(seen, { { "0", "0-0", 0, 0 }, { "0", "title", 0, -1 }, { "1", "title", 1, -1 } })
  raises("not a list of counts", list.ShowList, list, "1|x")
end

function tests.AKeptCellIsShownAgainWhateverItsLastRenderDid()
  local list, hides = makeList("DataScrollView"), true
  list:Init(function(cell)
    if hides then cell:SetActive(false) end
  end)
  list:ShowList(2)
  hides = false
  for _, show in ipairs({ function() list:ShowList(2) end, function() list:UpdateList() end }) do
    show()
    local content = list.owner:Find("content")
    same({ content:Find("0").active, content:Find("1").active }, { true, true })
  end
end

function tests.ABadIndexIsNamedWithTheRangeOfTheList()
  local list = makeList("DataScrollView")
  list:Init(function() end)
  list:ShowList(3)
  raises("entry 3 is not in a list of 3, counted from 0", list.UpdateCell, list, 3)
  raises("entry -1 is not in a list of 3, counted from 0", list.UpdateCell, list, -1)

  local groups = makeList("TitleScrollView")
  groups:Init(function() end)
  groups:ShowList("1|2")
  raises("group 0 is not in a list of 2, counted from 1", groups.OnClickExpand, groups, 0)
  raises("group 3 is not in a list of 2, counted from 1", groups.OnClickExpand, groups, 3)
  for _, name in ipairs({ "2-0", "0-1", "1", "a-b" }) do
    raises("is not a cell of", groups.OnClickCell, groups, SceneObject.Create(name))
  end
end
