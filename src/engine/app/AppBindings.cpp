/*
 * Describes the platform and the quit call of the application under the names that scripts use.
 */
#include "engine/app/Application.h"
#include "engine/core/Describe.h"

namespace moonleaf {
namespace {

// These names are separate from those of PlatformName, which writes "iPhone" and "macOS".
const DescribeEnum<Platform> kPlatform("Platform", {{"Linux", Platform::Linux},
                                                    {"Android", Platform::Android},
                                                    {"IPhone", Platform::IPhone},
                                                    {"Windows", Platform::Windows},
                                                    {"MacOS", Platform::MacOS}});

// The platform is read as a property, while Quit is called.
const auto kApplication = Describe<Application>("Application")
                              .StaticProperty("platform", &Application::GetPlatform)
                              .Static("Quit", &Application::Quit);

}  // namespace
}  // namespace moonleaf
