local Pet, Fox = Zoo.Pet, Zoo.Fox

function tests.ReadsAndWritesInheritedFields()
  same(Pet.Mood, { Calm = 1, Angry = 3 })
  local fox = Fox()
  local fields = { name = "\0", mood = Pet.Mood.Angry, tricks = { 3, 1 }, weights = { [7] = 0.5 } }
  for name, value in pairs(fields) do
    fox[name] = value
    same(fox[name], value)
  end
  same(tostring(fox), "Zoo.Fox")
end

function tests.EverythingComesBackAsItself()
  local values = table.pack(nil, {}, print, Pet.Doubler(), coroutine.create(print), io.stdout,
    Fox(), require("rapidjson").null, false, math.maxinteger, 1.0, nil)
  local echoed = table.pack(Pet.Echo(table.unpack(values, 1, values.n)))
  same(echoed, values)
  for i = 1, values.n do assert(rawequal(echoed[i], values[i]), i) end
end

function tests.SharedObjectsLiveWhileEitherSideHoldsThem()
  local function count()
    collectgarbage()
    return Pet.count
  end
  Pet.favourite = Fox.new()
  same(count(), 1)
  local byIdentity = { [Pet.favourite] = true }
  assert(byIdentity[Fox.favourite])
  Pet.favourite = nil
  same(count(), 1)
  byIdentity[next(byIdentity)] = nil
  same(count(), 0)
end

function tests.DestroyedObjectsRaiseAndCanBeTested()
  local parent = SceneObject.Create("parent")
  local child = SceneObject.Create("child")
  child:SetParent(parent)
  assert(rawequal(child.parent, parent) and IsAlive(child) and not IsAlive(nil))
  local setActive = child.SetActive
  Pet.DestroyNow(child)
  assert(not IsAlive(child))
  raises("destroyed", function() return child.name end)
  raises("destroyed", setActive, child, true)
  same(Pet.Echo(child), nil)
  Pet.DestroyNow(parent)
end

function tests.CallbacksGoBothWays()
  local fox = Fox()
  fox.onFed = function(food)
    fox.onFed = nil
    collectgarbage()
    return Pet.Doubler()(food)
  end
  same(coroutine.wrap(function() return fox:Feed(21) end)(), 42)
  same(fox.onFed, nil)
end

function tests.BadCallsAreErrorsWithTheirLine()
  local fox = Fox()
  for text, call in pairs {
    ["100% ouch"] = function() fox:Bite() end,
    ["with a colon"] = function() fox.Feed(1) end,
    ["Zoo.Fox.Feed: argument 1"] = function() fox:Feed("hay") end,
    ["takes 2 arguments"] = function() fox:Feed(1, 2) end,
    ["no such method"] = function() Pet.Feed(1) end,
    ["bad_function_call"] = function() fox:Feed(1) end,
    ["no member 'nmae'"] = function() print(fox.nmae) end,
    ["no field 'Feed'"] = function() fox.Feed = 1 end,
    ["no static member 'name'"] = function() print(Pet.name) end,
    ["no static field 'name'"] = function() Pet.name = "x" end,
    ["cannot be written"] = function() Pet.count = 1 end,
    ["Zoo.Pet.Mood"] = function() fox.mood = 2 end,
    ["expected Zoo.Pet"] = function() Pet.favourite = io.stdout end,
    ["Zoo.Pet.new"] = function() Pet() end,
  } do
    raises(text, call)
    raises("BridgeTest.lua:" .. debug.getinfo(call).linedefined .. ":", call)
  end
end

function tests.RunawayCallbacksAreErrors()
  local fox = Fox()
  Pet.favourite = fox
  fox.onFed = function(food) return fox:Feed(food) end
  raises("stack overflow", fox.Feed, fox, 1)
  fox.onFed = coroutine.yield
  raises("yield", coroutine.wrap(fox.Feed), fox, 1)
  Pet.favourite = nil
end

function tests.UsesTheStore()
  same({ Store.GetInt("k"), Store.GetFloat("k", 2), Store.GetString("k", "d") }, { 0, 2.0, "d" })
  Store.SetString("k", "a\0b")
  same({ Store.HasKey("k"), Store.GetString("k"), Store.GetInt("k", 4) }, { true, "a\0b", 4 })
  raises("within range", Store.SetInt, "k", 1 << 40)
  Store.DeleteKey("k")
  same(Store.HasKey("k"), false)
end
