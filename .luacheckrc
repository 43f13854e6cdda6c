std = "lua54"
max_line_length = 100
self = false
exclude_files = { "build*" }

-- Every described class is a global, whose static fields scripts may write.
local classes = {}
local descriptions = io.popen([[
  grep -rhzoP 'Describe\w*<.*>\(\s*"\K\w+' src
  grep -ozP '\b\w+Settings\b' src/framework/settings/Settings.h]])
for name in descriptions:read("*a"):gmatch("[%w_]+") do classes[#classes + 1] = name end
descriptions:close()
globals = classes
read_globals = { "import", "IsAlive" }

-- What the game calls in the scripts.
local callbacks = {
  "ChapterOver", "GetPropNum", "GetWearEquipID", "LocalMessage", "ReceivedMessage",
  "SendArenaFightOver", "SendReplaceads", "WatchAds",
}
files["content/Lua/Main.lua"].globals = callbacks
files["tests/scenarios"].read_globals = callbacks

files["tests"].read_globals = { "drive", "same", "raises" }
files["tests"].globals = { "tests", "Zoo" }
