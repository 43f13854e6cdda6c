-- Turns the text of a schema into the binary form that sproto.core takes. Raises on a faulty one.
local parse = import("Net/SchemaGrammar")

local BUILT_IN = { integer = 0, boolean = 1, string = 2, binary = 2, double = 3 }
local BINARY_STRING = 1
local MAX_TAG = 32766 -- the most that a word of the wire format holds

local function check(condition, message, ...)
  return condition or error(message:format(...), 0)
end

-- The binary form is itself in the wire format. `values` go by tag, from 0.
local function encodeStruct(...)
  local values, words, blocks, skipped = table.pack(...), {}, {}, 0
  local function addWord(word) words[#words + 1] = string.pack("<I2", word) end
  for i = 1, values.n do
    local value = values[i]
    if value then
      if skipped > 0 then addWord(skipped * 2 - 1) end
      skipped = 0
      if type(value) == "string" then
        addWord(0)
        blocks[#blocks + 1] = string.pack("<s4", value)
      else
        addWord(((value == true and 1 or value) + 1) * 2)
      end
    else
      skipped = skipped + 1
    end
  end
  return string.pack("<I2", #words) .. table.concat(words) .. table.concat(blocks)
end

local function encodeList(list, encodeOne)
  local blocks = {}
  for i, item in ipairs(list) do blocks[i] = string.pack("<s4", encodeOne(item)) end
  return #list > 0 and table.concat(blocks)
end

local function sortByTag(list, nameKey)
  local seen = {}
  for _, item in ipairs(list) do
    local name = item[nameKey]
    check(item.tag <= MAX_TAG, "the tag of %s is too large", name)
    check(not seen[name] and not seen[item.tag], "the name or tag of %s is taken", name)
    seen[name], seen[item.tag] = true, true
  end
  table.sort(list, function(a, b) return a.tag < b.tag end)
end

local Schema = {}
Schema.__index = Schema

function Schema:addStruct(name, members)
  check(not self.byName[name] and not BUILT_IN[name], "the type %s exists already", name)
  local struct = { name = name, fields = {} }
  self.byName[name] = struct
  table.insert(self.structs, struct)
  for _, member in ipairs(members) do
    if member.struct then
      self:addStruct(name .. "." .. member.struct, member)
    else
      table.insert(struct.fields, member)
    end
  end
  sortByTag(struct.fields, "field")
end

function Schema:addProtocol(protocol)
  for _, entry in ipairs({ "request", "response" }) do
    if type(protocol[entry]) == "table" then
      local name = protocol.protocol .. "." .. entry
      self:addStruct(name, protocol[entry])
      protocol[entry] = name
    end
  end
  table.insert(self.protocols, protocol)
end

-- Looks from the innermost scope outwards.
function Schema:resolve(name, scope)
  while scope do
    local struct = self.byName[scope .. "." .. name]
    if struct then return struct end
    scope = scope:match("^(.+)%.")
  end
  return check(self.byName[name], "there is no type %s", name)
end

local function keyTag(field, struct)
  check(field.array, "%s has a key but is no array", field.field)
  local isMap = field.option == ""
  check(not isMap or #struct.fields == 2, "the map %s needs a type of two fields", field.field)
  for _, key in ipairs(struct.fields) do
    if isMap or key.field == field.option then
      check(BUILT_IN[key.type] and not key.array, "%s cannot be a key", key.field)
      return key.tag
    end
  end
  check(false, "%s has no field %s", struct.name, field.option)
end

local function builtInDetail(field)
  if not field.option then return field.type == "binary" and BINARY_STRING end
  local decimals = field.type == "integer" and field.option:match("^%d%d?$")
  return tonumber(check(decimals, "%s cannot take (%s)", field.field, field.option))
end

function Schema:encodeField(field, scope)
  local builtIn = BUILT_IN[field.type]
  if builtIn then
    return encodeStruct(field.field, builtIn, builtInDetail(field), field.tag, field.array)
  end
  local struct = self:resolve(field.type, scope)
  local key = field.option and keyTag(field, struct)
  return encodeStruct(field.field, nil, struct.index, field.tag, field.array, key,
    field.option == "")
end

function Schema:encodeType(struct)
  local function encodeField(field) return self:encodeField(field, struct.name) end
  return encodeStruct(struct.name, encodeList(struct.fields, encodeField))
end

function Schema:encodeProtocol(protocol)
  local function indexOf(name) return name and name ~= "nil" and self:resolve(name).index end
  return encodeStruct(protocol.protocol, protocol.tag, indexOf(protocol.request),
    indexOf(protocol.response), protocol.response == "nil")
end

return function(text)
  local schema = setmetatable({ structs = {}, byName = {}, protocols = {} }, Schema)
  for _, declaration in ipairs(parse(text)) do
    if declaration.struct then
      schema:addStruct(declaration.struct, declaration)
    else
      schema:addProtocol(declaration)
    end
  end
  sortByTag(schema.protocols, "protocol")
  table.sort(schema.structs, function(a, b) return a.name < b.name end)
  for i, struct in ipairs(schema.structs) do struct.index = i - 1 end
  return encodeStruct(
    encodeList(schema.structs, function(struct) return schema:encodeType(struct) end),
    encodeList(schema.protocols, function(protocol) return schema:encodeProtocol(protocol) end))
end
