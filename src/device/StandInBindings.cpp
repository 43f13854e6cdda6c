// Lets test scenarios make the phone misbehave.
#include "device/AdSdk.h"
#include "device/Stores.h"
#include "engine/core/Describe.h"

namespace moonleaf {
namespace {

using StandIn::Outcome;

// The names on the left are what scenarios write; a new Outcome needs an entry here to be
// reachable by name.
const DescribeEnum<Outcome> kOutcome("StandInOutcome", {{"Succeed", Outcome::Succeed},
                                                        {"Fail", Outcome::Fail},
                                                        {"Stall", Outcome::Stall}});

const auto kAds = Describe<StandInAds>("StandInAds")
                      .StaticProperty("loading", &StandInAds::loading)
                      .StaticProperty("failToShow", &StandInAds::failToShow)
                      .StaticProperty("fromAnotherThread", &StandInAds::fromAnotherThread);

const auto kStores = Describe<StandInStores>("StandInStores")
                         .StaticProperty("outcome", &StandInStores::outcome)
                         .StaticProperty("hasNetwork", &StandInStores::hasNetwork);

}  // namespace
}  // namespace moonleaf
