-- The schema compiler, checked through the module that takes its output.
drive.wait(function() return LuaModule.Instance.IsInited end)
local compile = import("Net/SchemaCompiler")
local crypt, sproto = require("crypt"), require("sproto.core")

assert(crypt.hexencode(compile(".A{x 0:*integer(2)} p 3{request A response nil}"))
  == "020000000000280000002400000002000000000001000000411500000011000000050000000200060002000400"
  .. "010000007815000000110000000500000008000200010004000100000070")

local schema = assert(sproto.newproto(compile([[
  .Leaf { wrong 0 : boolean }   # hidden by the nested one
  .Tree {
    .Leaf { id 3 : integer  name 1 : string }
    byId 7 : *Leaf(id)
    names 0 : *Leaf()
    raw 2 : binary
    ratio 4 : double
  }
  grow 9 { response { leaf 0 : Tree.Leaf } }
]])))
local tree = sproto.querytype(schema, "Tree")
local copy = sproto.decode(tree, sproto.encode(tree,
  { byId = { [5] = { id = 5, name = "five" } }, names = { one = 1 }, raw = "\0", ratio = 0.25 }))
assert(copy.byId[5].name == "five" and copy.names.one == 1 and copy.raw == "\0")
assert(copy.ratio == 0.25)
local tag, request, response = sproto.protocol(schema, "grow")
assert(tag == 9 and not request and response == sproto.querytype(schema, "grow.response"))
sproto.deleteproto(schema)

for text, complaint in pairs({
  [".A {\n x 0 : integer\n y : string }"] = "line 3",
  [".A { x 0 : B }"] = "no type B",
  [".A { x 0 : integer  y 0 : string }"] = "is taken",
  [".A {} .A {}"] = "exists already",
  [".A { x 0 : *A() }"] = "two fields",
  [".A { x 0 : *A(y) }"] = "no field y",
  [".A { x 0 : string(2) }"] = "cannot take",
  ["a 1 {} b 1 {}"] = "is taken",
}) do
  local isCompiled, problem = pcall(compile, text)
  assert(not isCompiled and problem:find(complaint, 1, true), text)
end
