/*
 * Builds the statistics requests and hands them to the shared HTTP client: counters go out as GET
 * with their values in the path, the rest as POST with a JSON body. Both ways first check for an
 * address and a client, and give up without throwing if one is missing. The start time and the
 * once-only flag last as long as the process, so LoginTimes needs kStartUp before
 * kFirstLoadingEnded for the loading time to be right.
 */
#include "interface/telemetry/HttpLogger.h"

#include <utility>

#include "battle/globals/Globals.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "framework/net/Http.h"
#include "framework/util/StringUtil.h"

namespace moonleaf {
namespace {

bool commited = false;
double startUpTime = 0;

// Not as an error, which would be reported to the same server in turn.
void LogFailure(bool ok, const std::string& text) {
  if (!ok) EngineLog::Info(text);
}

// The scripts may have removed it; a request without one fails like any other.
Http* Client(const std::string& path) {
  if (!Http::Instance) LogFailure(false, "There is no HTTP client to send " + path);
  return Http::Instance.get();
}

void Get(const std::string& path) {
  if (HttpLogger::url.empty()) return;
  if (Http* client = Client(path)) client->Get(HttpLogger::url + path, LogFailure);
}

// Every body begins with the user.
void Post(const char* path, ValueMap body) {
  if (HttpLogger::url.empty()) return;
  Http* client = Client(path);
  if (!client) return;
  body.insert(body.begin(), {"user_id", Globals::baseInfo->userid});
  client->Post(HttpLogger::url + path, ToJson(Value(std::move(body))), LogFailure);
}

ValueEntry Stamp() { return {"time", StringUtil::GetUnixTime()}; }

// `subject` is the pair that differs between the callers. Checkpoint(3, 1) sends user_id, channel,
// gate_id 3, state 1 and time, in that order.
void PostProgress(const char* path, ValueEntry subject, int status) {
  Post(path, {{"channel", Globals::channel}, std::move(subject), {"state", status}, Stamp()});
}

// The server takes the seconds as 16 bits.
void ReportLoadingTime() {
  // Adding 0.4 before rounding pushes most fractions up: 12.3 s becomes 12.7 and is sent as 13,
  // while 12.05 s becomes 12.45 and stays 12.
  const int seconds = ToInt(std::nearbyint(Time::RealNow() - startUpTime + 0.4));
  // A time above 32767 s, about nine hours, is dropped rather than sent as a wrong number.
  if (std::in_range<std::int16_t>(seconds)) HttpLogger::LoadingDuration(seconds, 1);
}

}  // namespace

void HttpLogger::LoginTimes(int type) {
  if (type == kFirstLoadingEnded) {
    // The exchange sets the flag and returns its old value, so a repeated call leaves before
    // either request is sent.
    if (std::exchange(commited, true)) return;
    ReportLoadingTime();
  }
  if (type == kStartUp) startUpTime = Time::RealNow();
  Get(Format("/statistics/logincount/{0}/{1}", type, Globals::VERSION));
}

void HttpLogger::LoadingDuration(int i, int t) {
  Get(Format("/statistics/loadingtime/{0}/{1}/{2}", i, t, Globals::VERSION));
}

void HttpLogger::Checkpoint(int gateid, int status) {
  PostProgress("/guide/gate", {"gate_id", gateid}, status);
}

void HttpLogger::Talent(int type, int status) {
  PostProgress("/guide/talent", {"type", type}, status);
}

// The server expects the client's version under "ip".
void HttpLogger::Error(const std::string& s) {
  Post("/statistics/log", {{"model", Application::DeviceModel()},
                           {"ip", Format("{0}", Globals::VERSION)},
                           {"log", s},
                           Stamp()});
}

void HttpLogger::EventTracking(int event_type, int param1, int param2,
                               const std::string& param_str1) {
  Post("/statistics/eventtracking", {Stamp(),
                                     {"event_type", event_type},
                                     {"param1", param1},
                                     {"param2", param2},
                                     {"param_str1", param_str1}});
}

}  // namespace moonleaf
