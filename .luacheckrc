std = "lua54"
max_line_length = 100
self = false
exclude_files = { "build*" }

-- Every described class is a global, whose static fields scripts may write.
local classes = {}
local descriptions = io.popen([[grep -rhzoP 'Describe\w*<.*>\(\s*"\K\w+' src]])
for name in descriptions:read("*a"):gmatch("[%w_]+") do classes[#classes + 1] = name end
descriptions:close()
globals = classes
read_globals = { "import", "IsAlive" }

-- What the game calls in the scripts.
files["content/Lua"].globals = {
  "ChapterOver", "GetPropNum", "GetWearEquipID", "LocalMessage", "ReceivedMessage",
  "SendArenaFightOver", "SendReplaceads", "WatchAds",
}

files["tests"].read_globals = { "drive", "same", "raises" }
files["tests"].globals = { "tests", "Zoo" }
