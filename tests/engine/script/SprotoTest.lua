local core = require "sproto.core"
local crypt = require "crypt"
local hex, unhex = crypt.hexencode, crypt.hexdecode

-- Writes the binary schema by hand: a record maps tags to small integers, strings and lists.
local function record(values)
  local words, blocks = "", ""
  for tag = 0, 6 do
    local value = values[tag]
    if type(value) == "table" then
      local items = ""
      for _, item in ipairs(value) do items = items .. ("<s4"):pack(record(item)) end
      value = items
    end
    if type(value) == "string" then blocks = blocks .. ("<s4"):pack(value) end
    words = words .. ("<I2"):pack(not value and 1 or type(value) == "string" and 0 or value * 2 + 2)
  end
  return ("<I2"):pack(#words // 2) .. words .. blocks
end

local INTEGER, BOOLEAN, STRING, DOUBLE = 0, 1, 2, 3
local function field(name, tag, f)
  return { [0] = name, f.builtin, f.type, tag, f.array, f.key, f.map }
end

local binary = record { [0] = {
  { [0] = "E", { field("k", 0, { builtin = INTEGER }), field("w", 1, { builtin = STRING }) } },
  { [0] = "T", {
    field("n", 0, { builtin = INTEGER }),
    field("s", 1, { builtin = STRING }),
    field("b", 2, { builtin = BOOLEAN }),
    field("v", 5, { builtin = INTEGER, array = 1 }),
    field("f", 6, { builtin = INTEGER, type = 2 }),
    field("d", 7, { builtin = DOUBLE }),
    field("m", 8, { type = 0, array = 1, key = 0, map = 1 }),
    field("keyed", 9, { type = 0, array = 1, key = 1 }),
    field("inner", 10, { type = 1 }),
    field("flags", 11, { builtin = BOOLEAN, array = 1 }),
    field("reals", 12, { builtin = DOUBLE, array = 1 }),
  } },
} }
local schema = core.newproto(binary)
local E, T = core.querytype(schema, "E"), core.querytype(schema, "T")

local everything = {
  n = math.mininteger, s = "\0", b = false, v = { 1, 1 << 40, -1 }, f = -0.25, d = 0.0,
  m = { "a", "b" }, keyed = { x = { k = 32767, w = "x" } }, inner = { inner = { n = 32766 } },
  flags = { false, true }, reals = { 0.0, 1.5 },
}

function tests.GivesTheKnownBytes()
  for _, case in ipairs {
    { { n = 7, s = "hi", b = true }, "0300100000000400020000006869", "4503100431026869" },
    { { n = -2, f = 1.5 }, "0300000009002e0104000000feffffff", "d103092e01f104feffffff" },
    { { v = { 1, -1 } }, "020009000000090000000401000000ffffffff", "450209098c0401ff07ffffff" },
    { { v = {}, d = 0.5 }, "040009000000010000000000000008000000000000000000e03f",
      "4504090140080003e03f" },
    { { m = { [3] = "a" } }, "02000f0000000f0000000b0000000200080000000100000061",
      "45020f0f440b021108010161" },
  } do
    local value, encoded, packed = table.unpack(case)
    same(hex(core.encode(T, value)), encoded)
    same(hex(core.pack(unhex(encoded))), packed)
    same({ core.decode(T, core.unpack(unhex(packed))) }, { value, #encoded // 2 })
  end
  same(hex(core.pack(unhex "0102030405060708010200040506000809")),
    "ff01010203040506070801020004050600080109")
end

function tests.RoundTrips()
  local into = { own = 1 }
  assert(core.decode(E, core.encode(T, everything), into) == into)
  same(into, { own = 1, k = math.mininteger, w = "\0" })
  same(core.decode(T, core.encode(T, everything)), everything)
  same(core.decode(T, core.encode(T, { f = -0.125 })), { f = -0.13 })
  local long = ("x"):rep(8 * 257)
  same(#core.pack(long), #long + 4)
  same(core.unpack(core.pack(long)), long)
end

function tests.DescribesProtocolsAndDefaults()
  local sp = core.newproto(unhex("0200000000002800000024000000020000000000010000004115000000110000"
    .. "00050000000200060002000400010000007815000000110000000500000008000200010004000100000070"))
  local tag, request, response = core.protocol(sp, "p")
  same({ tag, request, (core.protocol(sp, 3)) }, { 3, core.querytype(sp, "A"), "p" })
  same({ core.encode(response), core.decode(response, "") }, { "" })
  same({ core.protocol(sp, "q") }, {})
  same(core.default(request), { x = { __array = 0.0 } })
  local blank = core.default(T)
  same({ blank.n, blank.s, blank.b, blank.m, blank.inner },
    { 0, "", false, { __array = "E" }, { __type = "T" } })
end

function tests.RefusesValuesThatDoNotFit()
  for name, value in pairs { n = 1.5, s = 1, b = 0, v = 1, f = 1e300, inner = "x" } do
    raises("field " .. name, core.encode, T, { [name] = value })
  end
  local loop = {}
  loop.inner = loop
  raises("deeply", core.encode, T, loop)
  raises("lacks", core.decode, T, unhex "02000f00000008000000040000000100" .. "\8\0")
  raises("cut short", core.unpack, "\3a")
end

function tests.StaleAndForgedHandlesRaise()
  core.saveproto(schema, 15)
  same(core.loadproto(15), schema)
  raises("slot", core.loadproto, 16)
  raises("live type", core.encode, schema, {})
  local deleter = setmetatable({}, { __index = function() pcall(core.deleteproto, schema) end })
  same(core.encode(T, deleter), "\0\0")
  raises("live type", core.encode, T, {})
  raises("empty", core.loadproto, 15)
end

function tests.SurvivesDamagedMessagesAndSchemas()
  math.randomseed(1)
  local function damaged(bytes)
    local at = math.random(#bytes)
    return bytes:sub(1, at - 1) .. string.char(math.random(0, 255)) .. bytes:sub(at + 1)
  end
  local message = core.encode(T, everything)
  for length = 0, #message - 1 do raises("cut short", core.decode, T, message:sub(1, length)) end
  for _ = 1, 2000 do
    pcall(core.decode, T, damaged(message))
    local sp = core.newproto(damaged(binary))
    if sp then
      pcall(core.decode, core.querytype(sp, "T"), message)
      pcall(core.encode, core.querytype(sp, "T"), everything)
      core.deleteproto(sp)
    end
  end
end
