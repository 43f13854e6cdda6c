#include <sstream>

#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/ZTool.h"

namespace moonleaf {
namespace {

using OptionalText = std::optional<std::string>;

char Separator(const OptionalText& text, char fallback) {
  if (text && text->size() != 1) Value(*text).Reject("one character");
  return text ? text->front() : fallback;
}

std::string FormatValues(std::string_view text, Varargs args) { return ZTool::Format(text, args); }

bool IsContains(std::string_view text, std::string_view value, OptionalText separator) {
  return ZTool::IsContains(text, value, Separator(separator, '|'));
}

ValueList SplitText(std::string_view text, OptionalText separator, OptionalText kind) {
  return ZTool::Split(text, Separator(separator, '|'), kind.value_or(""));
}

Value SplitToDict(std::string_view text, OptionalText between, OptionalText within,
                  OptionalText keyKind, OptionalText valueKind) {
  return Value(ZTool::SplitToDict(text, Separator(between, '|'), Separator(within, '^'),
                                  keyKind.value_or(""), valueKind.value_or("")));
}

std::string DictToSplitStr(const Value& dict, OptionalText between, OptionalText within) {
  return ZTool::DictToSplitStr(dict.AsMap(), Separator(between, '|'), Separator(within, '^'));
}

// A script's stream is a string of bytes.
std::string DigestStream(const Bytes& bytes) {
  std::istringstream stream(bytes);
  return ZTool::MD5_Stream(stream);
}

void SetChildOfComponent(Component& child, Component& parent, bool keepPosition, bool keepRotation,
                         bool keepScale) {
  ZTool::SetChild(child.Owner(), parent.Owner(), keepPosition, keepRotation, keepScale);
}

Component* GetChildOfComponent(Component& parent, std::string_view path, std::string_view type) {
  return ZTool::GetChildComponent(parent.Owner(), path, type);
}

// Gives whether the lines cross, and where.
Varargs LineIntersectionPoint(Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2) {
  Vec2 point;
  const bool crosses = ZTool::LineIntersectionPoint(point, s1, e1, s2, e2);
  return {ToValues(crosses, point)};
}

const auto kDateTime = Describe<DateTime>("DateTime")
                           .Field("year", &DateTime::year)
                           .Field("month", &DateTime::month)
                           .Field("day", &DateTime::day)
                           .Field("hour", &DateTime::hour)
                           .Field("minute", &DateTime::minute)
                           .Field("second", &DateTime::second)
                           .Field("millisecond", &DateTime::millisecond);

const auto kFromTo = Describe<ZTool::FromToNumber>("FromToNumber")
                         .Field("From", &ZTool::FromToNumber::From)
                         .Field("To", &ZTool::FromToNumber::To);

const auto kNumbers =
    Describe<ZTool>("ZTool")
        .Static("GetNearestPower2", &ZTool::GetNearestPower2)
        .Static("CheckPow2", &ZTool::CheckPow2)
        .Static("GetGCD", &ZTool::GetGCD)
        .Static("GetPercent", [](float a, float b) { return ZTool::GetPercent(a, b); })
        .Static("Probability", [](float percent) { return ZTool::Probability(percent); })
        .Static("ProbabilityByte", [](std::uint8_t percent) { return ZTool::Probability(percent); })
        .Static("IsContains", IsContains)
        .Static("HumanizeNumber", &ZTool::HumanizeNumber)
        .Static("NumberFormatTo3", &ZTool::NumberFormatTo3)
        .Static("IntLerp", &ZTool::IntLerp)
        .Static("IsNumber", &ZTool::IsNumber)
        .Static("ParseMinMaxNumber", &ZTool::ParseMinMaxNumber)
        .Static("GetWaveRandomNumber", &ZTool::GetWaveRandomNumber)
        .Static("GetWaveRandomNumberInt", &ZTool::GetWaveRandomNumberInt)
        .Static("IsBetweenWave", &ZTool::IsBetweenWave)
        .Static("MakeDword", &ZTool::MakeDword)
        .Static("LoWord", &ZTool::LoWord)
        .Static("HiWord", &ZTool::HiWord)
        .Static("MakeLong", &ZTool::MakeLong)
        .Static("LowInt", &ZTool::LowInt)
        .Static("HiInt", &ZTool::HiInt);

const auto kTime = Describe<ZTool>("ZTool")
                       .Static("HumanizeTimeString", &ZTool::HumanizeTimeString)
                       .Static("GetUtcMilliseconds", &ZTool::GetUtcMilliseconds)
                       .Static("GetUtcSeconds", &ZTool::GetUtcSeconds)
                       .Static("GetUtcDay", &ZTool::GetUtcDay)
                       .Static("GetDeltaMinutes", &ZTool::GetDeltaMinutes)
                       .Static("GetDeltaHours", &ZTool::GetDeltaHours)
                       .Static("GetDeltaDay", &ZTool::GetDeltaDay)
                       .Static("GetDateTimeByUtcMilliseconds", &ZTool::GetDateTimeByUtcMilliseconds)
                       .Static("GetDateTimeByUtcSeconds", &ZTool::GetDateTimeByUtcSeconds);

const auto kText =
    Describe<ZTool>("ZTool")
        .Static("Format", FormatValues)
        .Static("FormatArgs", FormatValues)
        .Static("Match", &ZTool::Match)
        .Static("ToTitleCase", &ZTool::ToTitleCase)
        .Static("ToSentenceCase", &ZTool::ToSentenceCase)
        .Static("FormatToAssetUrl", &ZTool::FormatToAssetUrl)
        .Static("FormatFileSize", &ZTool::FormatFileSize)
        .Static("MD5_Stream", DigestStream)
        .Static("MD5_File", [](const std::string& path) { return ZTool::MD5_File(path); })
        .Static("MD5_bytes", &ZTool::MD5_bytes)
        .Static("MD5_16bit", &ZTool::MD5_16bit)
        .Static("ToEnum", &ZTool::ToEnum)
        .Static("Split", SplitText)
        .Static("SplitToDict", SplitToDict)
        .Static("DictToSplitStr", DictToSplitStr);

const auto kObjects =
    Describe<ZTool>("ZTool")
        .Static("ResetLocalTransform", &ZTool::ResetLocalTransform)
        .Static("ResetTransform", &ZTool::ResetTransform)
        .Static("SetChild", &ZTool::SetChild)
        .Static("SetChild", SetChildOfComponent)
        .Static("CopyTransformToTarget", &ZTool::CopyTransformToTarget)
        .Static("GetRootPathName", &ZTool::GetRootPathName)
        .Static("DFSFindObject", &ZTool::DFSFindObject)
        .Static("FindSceneObject", &ZTool::FindSceneObject)
        .Static("GetChildComponent", &ZTool::GetChildComponent)
        .Static("GetChildComponent", GetChildOfComponent)
        .Static("GetAllChild", &ZTool::GetAllChild)
        .Static("DestroySceneObjectChildren", &ZTool::DestroySceneObjectChildren)
        .Static("SetLayer", &ZTool::SetLayer)
        .Static("SetStaticRecursively", &ZTool::SetStaticRecursively)
        .Static("SetParticleSystemRenderQueue", &ZTool::SetParticleSystemRenderQueue)
        .Static("AdjustCollidersCenterZ", &ZTool::AdjustCollidersCenterZ)
        .Static("FindShader", &ZTool::FindShader);

const auto kGeometry =
    Describe<ZTool>("ZTool")
        .Static("GetNormalizedAngle", &ZTool::GetNormalizedAngle)
        .Static("Angle", &ZTool::Angle)
        .Static("GetRelativePositionOfEllipse", &ZTool::GetRelativePositionOfEllipse)
        .Static("GetSmartNpcPoints", &ZTool::GetSmartNpcPoints)
        .Static("GetParallelPoints", &ZTool::GetParallelPoints)
        .Static("LineIntersectionPoint", LineIntersectionPoint);

const auto kSystem =
    Describe<ZTool>("ZTool")
        .Static("HasWriteAccessToFolder",
                [](const std::string& folder) { return ZTool::HasWriteAccessToFolder(folder); })
        .Static("ExitGame", &ZTool::ExitGame)
        .Static("FindType", &ZTool::FindType)
        .Static("StructToBytes", &ZTool::StructToBytes)
        .Static("BytesToStruct", &ZTool::BytesToStruct)
        .Static("StrBytesToArray", &ZTool::StrBytesToArray)
        .Static("ArraysEqual", &ZTool::ArraysEqual)
        .Static("GetRandomItemFromList", &ZTool::GetRandomItemFromList)
        .Static("IsWifi", &ZTool::IsWifi)
        .Static("GetLocalIP", &ZTool::GetLocalIP)
        .Static("GetIpAddress", &ZTool::GetIpAddress)
        .Static("GetIpAddressFromIpHostEntry", &ZTool::GetIpAddressFromIpHostEntry);

}  // namespace
}  // namespace moonleaf
