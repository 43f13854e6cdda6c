-- The messages of both directions, for the game and the server alike:
--
--   local type, payload = Protocol.toServer.encode("wear", { serial = 7, item = 100201 })
--   local name, request = Protocol.toServer.decode(type, payload)
local sproto = require("sproto.core")
local compile = import("Net/SchemaCompiler")

local function direction(text)
  local schema = assert(sproto.newproto(compile(text)))
  local function lookUp(nameOrType)
    local other, struct = sproto.protocol(schema, nameOrType)
    return other or error("there is no message " .. nameOrType), struct
  end
  return {
    encode = function(name, message)
      local type, struct = lookUp(name)
      return type, sproto.pack(sproto.encode(struct, message))
    end,
    decode = function(type, payload)
      local name, struct = lookUp(type)
      return name, (sproto.decode(struct, sproto.unpack(payload)))
    end,
  }
end

return {
  toServer = direction(Globals.GetProtoC2S()),
  toGame = direction(Globals.GetProtoS2C()),
}
