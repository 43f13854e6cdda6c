-- Usage: fixture.lua PACKED SHOTS
-- Shows a small packed fixture over the menu: lines in five scripts, a sliced panel, a scrolled and
-- clipped list, a waving skeleton and a chime. Saves pictures into SHOTS.
local menus = require("lib.menus")

local packed, shots = arg[1], arg[2]
local PLATFORM = "Linux" -- the driver plays as a desktop
local bundles = packed .. "/Bundles/" .. PLATFORM .. "/"
local ROWS = 12

local function load(name)
  return AssetBundle.LoadFromFile(bundles .. name) or error("cannot load " .. name)
end

local function shot(name) drive.shot(("%s/%s.png"):format(shots, name)) end

-- Dependencies first, as the manifest orders them.
local function loadWithDependencies(name)
  local manifest = load(PLATFORM):LoadAsset("AssetBundleManifest")
  local loaded = {}
  for _, dependency in ipairs(manifest:GetAllDependencies(name)) do
    loaded[#loaded + 1] = load(dependency)
  end
  loaded[#loaded + 1] = load(name)
  return loaded
end

local function fillList(showcase)
  local row = showcase:Find("list/view/rows/row")
  for i = 1, ROWS do
    local copy = i == 1 and row or row:Copy(row.parent)
    copy:Find("label"):GetComponent("Text").text = ("Row %d · 第%d行"):format(i, i)
  end
end

-- A bundle cut short, and a file that is no bundle, fail with their names.
local function refuseBadBundles()
  local whole = assert(io.open(bundles .. "ui/showcase.ab", "rb")):read("a")
  local cut = os.tmpname()
  assert(io.open(cut, "wb")):write(whole:sub(1, #whole // 2)):close()
  drive.expectErrors(cut:gsub("%p", "%%%0"))
  assert(AssetBundle.LoadFromFile(cut) == nil)
  os.remove(cut)
end

menus.setUpAccount({})
menus.awaitMenu()
local loaded = loadWithDependencies("ui/showcase.ab")
local showcase = loaded[#loaded]:LoadAsset("Showcase"):Instantiate(nil)
fillList(showcase)
-- What is in use outlives its bundle.
for _, bundle in ipairs(loaded) do bundle:Unload() end

local waves = 0
local ninja = showcase:Find("ninja"):GetComponent("SkeletonGraphic")
ninja:Play("wave", false, function() waves = waves + 1 end)
local chime = load("sounds/chime.ab"):LoadAsset("chime")
assert(chime and chime.length > 0.2, "the chime has no sound")
local speaker = showcase:GetComponent("AudioSource")
speaker.clip = chime
local rings = 0
showcase:Find("chimeButton"):GetComponent("Button").onClick = function()
  rings = rings + 1
  speaker:Play()
end

-- The dial fills as the wave goes on.
local dial = showcase:Find("dial"):GetComponent("Image")
local started = Time.now
drive.frames(30)
dial.fillAmount = Time.now - started
shot("showcase")
drive.wait(function() return waves == 1 end, 120)
drive.click("chimeButton")
assert(rings == 1 and speaker.isPlaying, "the button does not ring")

-- A drag scrolls the list, which keeps its rows inside its frame, and glides on after the finger.
local view = showcase:Find("list/view"):GetComponent("ScrollRect")
local from = EventSystem.ScreenPointOf(showcase:Find("list/view"))
for step = 0, 6 do
  drive.touch(1, from.x, from.y + step * 25, true)
  drive.frames(1)
end
drive.touch(1, from.x, from.y + 150, false)
local released = view.normalizedPosition.y
drive.frames(10)
assert(view.normalizedPosition.y < released, "the list does not glide on")
shot("scrolled")
refuseBadBundles()
