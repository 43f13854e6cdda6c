-- The game starts, whatever the platform, and its scripts are in charge.
drive.ready()
assert(LuaModule.Instance.IsInited)
for _, name in ipairs({ "Main", "ResourceBar" }) do
  assert(UIModule.Instance:GetUIBase(name).LuaTable, name .. " has no script")
end
drive.wait(function() return drive.find("Main") or Globals.gameScene end)
drive.frames(30)
