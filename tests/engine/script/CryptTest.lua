local crypt = require "crypt"
local hex = crypt.hexencode
local K, Y = "12345678", "abcdefgh"

function tests.GivesTheKnownAnswers()
  for expected, bytes in pairs {
    ["8b5c880ba1179b1a"] = crypt.hashkey("abc"),
    ["fa0443d74032994a"] = crypt.desencode(K, "abc"),
    ["c24b98fad5c0580e"] = crypt.desencode(K, "abc", crypt.padding.pkcs7),
    ["a18e89af97222f0e"] = crypt.dhexchange(K),
    ["c28f6c29ade90908"] = crypt.dhsecret(K, Y),
    ["ac9ffda9547a027a"] = crypt.hmac64(K, Y),
    ["c2a34748cf834af4"] = crypt.hmac64_md5(K, Y),
    ["53b0334cbc4c0531"] = crypt.hmac_hash(K, "abc"),
    ["a9993e364706816aba3e25717850c26c9cd0d89d"] = crypt.sha1("abc"),
    ["04e8a01b9f858afd37e788396d0bb039438f329d"] = crypt.hmac_sha1(K, "abc"),
    ["505052"] = crypt.xor_str("abc", "12"),
  } do
    same(hex(bytes), expected)
  end
  same(crypt.base64encode("ab"), "YWI=")
  for _, text in ipairs { "YWI=", "YWI", "Y!W\nI=" } do same(crypt.base64decode(text), "ab") end
end

function tests.TwoSidesAgreeOnASecretAndTalk()
  local a, b = crypt.randomkey(), crypt.randomkey()
  local secret = crypt.dhsecret(crypt.dhexchange(a), b)
  same(crypt.dhsecret(crypt.dhexchange(b), a), secret)
  for length = 0, 17 do
    local text = ("\128"):rep(length)
    for _, padding in pairs(crypt.padding) do
      same(crypt.desdecode(secret, crypt.desencode(secret, text, padding), padding), text)
    end
    same(crypt.hexdecode(hex(text)), text)
    same(crypt.base64decode(crypt.base64encode(text)), text)
  end
end

function tests.RefusesBadInput()
  raises("8 bytes", crypt.desencode, "short", "abc")
  raises("padding", crypt.desencode, K, "abc", 2)
  for _, cipher in ipairs { "", "1234567", K } do raises("cipher", crypt.desdecode, K, cipher) end
  for _, text in ipairs { "616", "6G", "6A" } do raises("hexadecimal", crypt.hexdecode, text) end
  for _, text in ipairs { "YWJjZ", "Y=I=" } do raises("Base64", crypt.base64decode, text) end
  raises("zero", crypt.dhexchange, ("\0"):rep(8))
  raises("empty", crypt.xor_str, "abc", "")
end
