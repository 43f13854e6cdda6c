// A toolbox of independent helpers, most of them for the scripts. Each group has a file of its own.
// Main thread only, except for the digests and the pure functions of numbers and text.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace moonleaf {

class Component;
class SceneObject;

// A moment of the calendar, from the year 1 to 9999. The tools throw for any other.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class ZTool {
 public:
  struct FromToNumber {
    float From = 0;
    float To = 0;
  };

  // Numbers

  static int GetNearestPower2(int n);  // the greatest that is not above n; 0 below 1
  static bool CheckPow2(int n);
  static int GetGCD(int a, int b);  // a value below 1 gives the other
  // a / b, so 1 is the whole; 0 when either is as good as zero.
  static float GetPercent(int a, int b) { return GetPercent(std::int64_t{a}, std::int64_t{b}); }
  static float GetPercent(std::int64_t a, std::int64_t b);
  static float GetPercent(float a, float b);
  static std::string HumanizeNumber(std::int64_t n);
  // With "," it groups thousands. Any other separator but "." goes before the last three digits.
  static std::string NumberFormatTo3(std::int64_t n, std::string_view separator);
  static int IntLerp(int from, int to);  // one step
  static bool Probability(float percent);
  static bool Probability(std::uint8_t percent);  // out of 101
  static bool IsNumber(std::string_view text);    // digits only
  // A range is "a~b", "a-b" or a single number.
  static FromToNumber ParseMinMaxNumber(std::string_view text);
  static float GetWaveRandomNumber(std::string_view text);
  static int GetWaveRandomNumberInt(std::string_view text);
  static bool IsBetweenWave(std::string_view text, float n);  // takes no "a-b"
  static bool IsContains(std::string_view text, std::string_view value, char separator);
  static std::uint32_t MakeDword(std::uint16_t low, std::uint16_t high);
  static std::uint16_t LoWord(std::uint32_t dword) { return static_cast<std::uint16_t>(dword); }
  static std::uint16_t HiWord(std::uint32_t dword) { return LoWord(dword >> 16); }
  static std::int64_t MakeLong(std::uint32_t low, std::uint32_t high);
  static std::uint32_t LowInt(std::int64_t number) { return static_cast<std::uint32_t>(number); }
  static std::uint32_t HiInt(std::int64_t number) { return LowInt(number >> 32); }

  // Time, counted from 1970 UTC. Without a time they take the present.

  static std::string HumanizeTimeString(int seconds);
  static std::int64_t GetUtcMilliseconds(std::optional<DateTime> time = {});
  static std::int64_t GetUtcSeconds(std::optional<DateTime> time = {});
  static std::int64_t GetUtcDay();
  // Whole units from that time until now.
  static std::int64_t GetDeltaMinutes(const DateTime& time);
  static std::int64_t GetDeltaHours(const DateTime& time);
  static std::int64_t GetDeltaDay(const DateTime& time);
  // The zone is in hours east of UTC.
  static DateTime GetDateTimeByUtcMilliseconds(double milliseconds,
                                               std::optional<double> zone = {});
  static DateTime GetDateTimeByUtcSeconds(double seconds, std::optional<double> zone = {});

  // Text

  // Knows only plain {0} placeholders. One without an argument is logged and stays.
  static std::string Format(std::string_view text, const ValueList& args);
  // The groups of the first match of a regular expression, without the whole match.
  static std::vector<std::string> Match(const std::string& text, const std::string& pattern);
  static std::string ToTitleCase(std::string_view word);
  static std::string ToSentenceCase(std::string_view text);  // HelloWorld gives hello_world
  static std::string FormatToAssetUrl(std::string_view path);
  static std::string FormatFileSize(std::int64_t bytes);
  // Upper-case hexadecimal. MD5_File throws for a file that cannot be read.
  static std::string MD5_Stream(std::istream& stream);
  static std::string MD5_File(const Path& path);
  // Of the text in UTF-16LE.
  static Bytes MD5_bytes(std::string_view text);
  static std::string MD5_16bit(std::string_view text);
  // A kind is "string" or empty, "int", "float" or "bool". Pieces are trimmed; empty ones are
  // dropped.
  static ValueList Split(std::string_view text, char separator, std::string_view kind);
  static ValueMap SplitToDict(std::string_view text, char between, char within,
                              std::string_view keyKind, std::string_view valueKind);
  static std::string DictToSplitStr(const ValueMap& dict, char between, char within);
  static std::optional<std::int64_t> ToEnum(std::string_view enumName, std::string_view text);

  // Objects

  static void ResetLocalTransform(SceneObject& object) { ResetTransform(object); }
  static void ResetTransform(SceneObject& object, bool keepPosition = false,
                             bool keepRotation = false, bool keepScale = false);
  static void SetChild(SceneObject& child, SceneObject& parent, bool keepPosition = false,
                       bool keepRotation = false, bool keepScale = false);
  // The local place.
  static void CopyTransformToTarget(const SceneObject& source, SceneObject& target);
  static std::string GetRootPathName(const SceneObject& object);
  // Depth first below the parent, active or not.
  static SceneObject* DFSFindObject(const SceneObject& parent, std::string_view name);
  static SceneObject* FindSceneObject(std::string_view name, const SceneObject& parent, bool isLog);
  static Component* GetChildComponent(const SceneObject& parent, std::string_view path,
                                      std::string_view className);
  static std::vector<SceneObject*> GetAllChild(const SceneObject& parent);
  static void DestroySceneObjectChildren(SceneObject& parent);
  // These four act on the object and on all below it.
  static void SetLayer(SceneObject& object, int layer);
  // A static body is kinematic and at rest; one that is not falls again.
  static void SetStaticRecursively(SceneObject& object, bool isStatic);
  // The queue is the renderers' sorting order.
  static void SetParticleSystemRenderQueue(SceneObject& object, int queue);
  // Colliders are flat and meet only within the one plane, so they lie at every z already.
  static void AdjustCollidersCenterZ(SceneObject& /*object*/, float /*z*/) {}
  // The looks that stand in for shaders are "Normal", "Additive", "Grey" and "Silhouette". Gives
  // the name of a known one; any other logs an error.
  static std::optional<std::string> FindShader(std::string_view name);

  // Geometry, in degrees

  static float GetNormalizedAngle(float angle);  // into [0, 360)
  static float Angle(Vec2 from, Vec2 to);        // counter-clockwise, in [0, 360)
  static Vec2 GetRelativePositionOfEllipse(float a, float b, float angle);
  // Of two unbounded lines; false, and a zero point, when they are parallel.
  static bool LineIntersectionPoint(Vec2& point, Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2);
  // A fan around the direction, and a row across it. Its length scales both.
  static std::vector<Vec2> GetSmartNpcPoints(Vec2 direction, int count, Vec2 anchor, float angle,
                                             float radius);
  static std::vector<Vec2> GetParallelPoints(Vec2 start, Vec2 direction, int count, float interval);

  // System and data

  static bool HasWriteAccessToFolder(const Path& folder);
  static void ExitGame();
  // The name of the described class; a namespace before it is ignored.
  static std::optional<std::string> FindType(std::string_view qualifiedName);
  // A struct is a record of plain values, and its bytes are JSON.
  static Bytes StructToBytes(const Value& record);
  static Value BytesToStruct(std::string_view bytes);
  static std::vector<int> StrBytesToArray(std::string_view bytes);  // 0 to 255 each
  static bool ArraysEqual(const ValueList& a, const ValueList& b) { return a == b; }
  static Value GetRandomItemFromList(const ValueList& list);  // nil from an empty one
  static bool IsWifi();
  static std::string GetLocalIP();  // empty without a network
  // A literal address is answered at once, a name in a later frame, and an unknown name with an
  // empty text.
  static void GetIpAddress(const std::string& host, std::function<void(std::string)> callback);
  // The first of the addresses that a name has, or an empty text.
  static std::string GetIpAddressFromIpHostEntry(const std::vector<std::string>& addresses);
};

}  // namespace moonleaf
