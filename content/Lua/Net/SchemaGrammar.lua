-- Reads the text of a schema into a list of declarations:
--
--   struct    { struct = name, <fields and nested structs> }
--   field     { field = name, tag, type, array, option }   option: what stands in parentheses
--   protocol  { protocol = name, tag, request, response }   a type's name, or a list of members
local lpeg = require("lpeg")
local P, R, S, V = lpeg.P, lpeg.R, lpeg.S, lpeg.V
local C, Cc, Cg, Cmt, Ct = lpeg.C, lpeg.Cc, lpeg.Cg, lpeg.Cmt, lpeg.Ct

local furthest -- where the last token ended: a syntax error lies just there

local function noteProgress(_, position)
  furthest = math.max(furthest, position)
  return true
end

local blank = Cmt((S(" \t\r\n") + "#" * (1 - P("\n")) ^ 0) ^ 0, noteProgress)
local function token(pattern) return pattern * blank end

local letter = R("az", "AZ") + "_"
local word = letter * (letter + R("09")) ^ 0
local name = token(C(word))
local typeName = token(C(word * ("." * word) ^ 0))
local tag = Cg(token(R("09") ^ 1 / tonumber), "tag")

local function entry(keyword)
  return token(keyword * -letter) * Cg(typeName + Ct(V("members")), keyword)
end

local grammar = P({
  blank * Ct((V("struct") + V("protocol")) ^ 0) * -1,
  struct = Ct("." * Cg(name, "struct") * V("members")),
  members = token("{") * (V("field") + V("struct")) ^ 0 * token("}"),
  field = Ct(Cg(name, "field") * tag * token(":") * Cg(token("*") * Cc(true), "array") ^ -1
    * Cg(typeName, "type") * V("option") ^ -1),
  option = token("(") * Cg(token(C((letter + R("09")) ^ 0)), "option") * token(")"),
  protocol = Ct(Cg(name, "protocol") * tag * token("{")
    * (entry("request") + entry("response")) ^ 0 * token("}")),
})

return function(text)
  furthest = 1
  local declarations = grammar:match(text)
  if declarations then return declarations end
  local _, breaks = text:sub(1, furthest - 1):gsub("\n", "")
  error(("syntax error in line %d of the schema"):format(breaks + 1), 0)
end
