local function point(x, y)
  return { x = x + 0.0, y = y + 0.0 }
end

function tests.NumbersAndTexts()
  -- The result, the function and its arguments.
  local cases = {
    { "1023B", "FormatFileSize", 1023 },
    { "1.5KB", "FormatFileSize", 1536 },
    { "3GB", "FormatFileSize", 3 << 30 },
    { "10000", "HumanizeNumber", 10000 },
    { "1万", "HumanizeNumber", 10001 },
    { "10千万", "HumanizeNumber", 100000000 },
    { "1小时1分钟1秒", "HumanizeTimeString", 3661 },
    { "1天5秒", "HumanizeTimeString", 86405 },
    { "0秒", "HumanizeTimeString", 0 },
    { "1,234,567", "NumberFormatTo3", 1234567, "," },
    { 0.25, "GetPercent", 1, 4 },
    { 0.0, "GetPercent", 1, 0 },
    { 64, "GetNearestPower2", 127 },
    { 6, "GetGCD", 0, 6 },
    { 0xffffffff, "HiInt", ZTool.MakeLong(1, 0xffffffff) },
    { { From = -3.0, To = -1.0 }, "ParseMinMaxNumber", "-3--1" },
    { 4, "GetWaveRandomNumberInt", "4.2~3.8" },
    { true, "IsBetweenWave", "1~3", 3 },
    { false, "IsBetweenWave", "", 0 },
    { false, "IsContains", "12,3", "1", "," },
    { "b a b", "Format", "{1} {0} {1}", "a", "b" },
    { { "ab", "12" }, "Match", "-ab12-", "([a-z]+)(\\d+)" },
    { "hello_world", "ToSentenceCase", "HelloWorld" },
    { "Ninja", "ToTitleCase", "nINJA" },
    { "a/b/c", "FormatToAssetUrl", " a\\\\/b//c " },
    { "8F00B204E9800998", "MD5_16bit", "" },
    { { 1, 2 }, "Split", "1, ,2", ",", "int" },
    { { a = 1, b = 2 }, "SplitToDict", "a^1|x|b^2", "|", "^", "string", "int" },
    { "a^1|b^2", "DictToSplitStr", { a = 1, b = 2 } },
    { 3, "ToEnum", "LogLevel", "Warning" },
    { "ZTool", "FindType", "Zelkova.ZTool" },
    { { hp = 3 }, "BytesToStruct", ZTool.StructToBytes({ hp = 3 }) },
    { 270.0, "Angle", point(0, 1), point(1, 0) },
    { 0.0, "GetNormalizedAngle", -1e-9 },
  }
  for _, case in ipairs(cases) do
    same(ZTool[case[2]](table.unpack(case, 3)), case[1])
  end
end

function tests.Dates()
  local leapDay = ZTool.GetDateTimeByUtcSeconds(951782399, 8)
  same({ leapDay.year, leapDay.month, leapDay.day, leapDay.hour }, { 2000, 2, 29, 7 })
  same(ZTool.GetUtcSeconds(leapDay), 951782399 + 8 * 3600)
  same(ZTool.GetDeltaHours(ZTool.GetDateTimeByUtcSeconds(Time.unixNow - 9000)), 2)
  raises("No such date", ZTool.GetDateTimeByUtcSeconds, 1e30)
  raises("No such date", ZTool.GetUtcSeconds, { month = 2, day = 30 })
end

function tests.FansAndRows()
  local right, origin = point(1, 0), point(0, 0)
  local fan = ZTool.GetSmartNpcPoints(right, 3, point(1, 1), 90, 2)
  same(fan, { point(1, -1), point(3, 1), point(1, 3) })
  local row = ZTool.GetParallelPoints(origin, right, 4, 2)
  same(row, { point(0, -3), point(0, -1), point(0, 3), point(0, 1) })
  same(ZTool.GetParallelPoints(origin, right, 0, 2), {})
  local cross = ZTool.LineIntersectionPoint
  same({ cross(origin, right, point(5, 1), point(5, 2)) }, { true, point(5, 0) })
  same({ cross(origin, right, point(0, 1), point(1, 1)) }, { false, origin })
end

function tests.Objects()
  local top = SceneObject.Create("top")
  local deep = SceneObject.Create("leaf", SceneObject.Create("branch", top))
  local late = SceneObject.Create("leaf")
  late.localPosition, late.localScale = point(1, 1), point(2, 2)
  ZTool.SetChild(late, top, false, false, true)
  same({ late.localPosition, late.localScale }, { point(0, 0), point(2, 2) })
  same(ZTool.FindSceneObject("leaf", top), deep)
  ZTool.SetLayer(top, 5)
  same(deep.layer, 5)
  local behaviour = deep:AddComponent("ZBehaviour")
  same(ZTool.GetChildComponent(top, "branch/leaf", "Component"), behaviour)

  ZSceneObjectExtensions.SetName(top, "root")
  ZSceneObjectExtensions.SetActive(behaviour, false)
  ZSceneObjectExtensions.SetActiveX(nil, true)
  same({ top.name, deep.active, ZSceneObjectExtensions.IsActive(deep) }, { "root", false, false })
  same(StringUtil.GetEveryWordNextLineText("run and jump"), "run\nand\njump")
end

function tests.ALiteralAddressIsAnsweredAtOnce()
  local found
  ZTool.GetIpAddress("10.1.2.3", function(address)
    found = address
  end)
  same(found, "10.1.2.3")
end
