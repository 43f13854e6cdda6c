local json = require "rapidjson"

function tests.KeepsKindsThroughARoundTrip()
  local text = '{"a":[],"b":{},"c":[1,null,-2.5,"\\"\\u0000/é",true],"d":9223372036854775807}'
  same(json.encode(json.decode(text), { sort_keys = true }), text)
  same(json.decode("[1, 1.0, 1e2, 9223372036854775808, 0.1]"), { 1, 1.0, 100.0, 2 ^ 63, 0.1 })
  same(json.decode("null"), json.null)
end

function tests.ChoosesTheKindOfUnmarkedTables()
  same(json.encode { {}, { [2.5] = 1, k = 2.0 }, json.array(), json.object { 1 } },
    '[{},{"k":2},[],{}]')
  same(json.encode({ {}, { k = 1 } }, { empty_table_as_array = true }), '[[],{"k":1}]')
  same(json.encode({ k = { 1 } }, { pretty = true }), '{\n    "k": [\n        1\n    ]\n}')
  same(json.encode(nil), "null")
end

function tests.MarkingOneTableLeavesTheOthers()
  local objects = json.decode("[{},{}]")
  json.array(objects[1])
  same(json.encode(objects), "[[],{}]")
  local own = {}
  assert(getmetatable(json.array(setmetatable({}, own))) == own and own.__jsontype == "array")
end

function tests.ReportsBadText()
  same({ json.decode('{"a":}') }, { nil, "Invalid value. (5)" })
  for _, text in ipairs { "", "[1,]", "1 2", "1\0 2", "//\n1", "9e308", ("["):rep(1e6) } do
    local value, message = json.decode(text)
    assert(value == nil and message:find("%(%d+%)$"), text:sub(1, 9))
  end
  raises("string expected", json.decode, {})
  raises("string expected", json.decode, json.null, 100)
end

function tests.RefusesWhatJsonCannotHold()
  local loop = {}
  loop[1] = loop
  raises("deeply", json.encode, loop, { max_depth = math.maxinteger })
  raises("deeply", json.encode, { { {} } }, { max_depth = 2 })
  for _, value in ipairs { 0 / 0, math.huge, print, io.stdout } do
    raises("cannot hold", json.encode, { value })
  end
end

function tests.UsesFiles()
  local path = os.tmpname()
  json.dump({ k = { 1 } }, path)
  same(json.load(path), { k = { 1 } })
  raises(path, json.dump, 1, path .. "/below")
  os.remove(path)
  raises(path, json.load, path)
end

function tests.LPegIsThereToo()
  local lpeg = require "lpeg"
  same(lpeg.C(lpeg.R "az" ^ 1):match("leaf42"), "leaf")
end
