-- Usage: updated.lua EXPRESSION [agree]
-- Starts through the hot update, agreeing to its download if told to, and checks the expression.
if arg[2] == "agree" then
  drive.wait(function() return drive.find("MsgBox") end, 6000)
  drive.click("MsgBox/btnOk")
end
drive.ready()
assert(load("return " .. arg[1])(), arg[1])
