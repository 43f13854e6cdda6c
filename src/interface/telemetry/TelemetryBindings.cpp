/*
 * Describes HttpLogger to the script layer during static initialization. `url` is bound by a
 * pointer to the variable itself, so scripts and C++ share the one address that each request is
 * built on.
 */
#include "engine/core/Describe.h"
#include "interface/telemetry/HttpLogger.h"

namespace moonleaf {
namespace {

const auto kHttpLogger = Describe<HttpLogger>("HttpLogger")
                             .StaticProperty("url", &HttpLogger::url)
                             .Static("LoginTimes", &HttpLogger::LoginTimes)
                             .Static("LoadingDuration", &HttpLogger::LoadingDuration)
                             .Static("Checkpoint", &HttpLogger::Checkpoint)
                             .Static("Talent", &HttpLogger::Talent)
                             .Static("Error", &HttpLogger::Error)
                             .Static("EventTracking", &HttpLogger::EventTracking);

}  // namespace
}  // namespace moonleaf
