/*
 * Describes both navigation components by name: NavScanner with its three settings, Seeker without
 * fields, since it has no public ones.
 */
#include "engine/core/Describe.h"
#include "engine/navigation/Navigation.h"

namespace moonleaf {
namespace {

const auto kScanner = Describe<NavScanner, Component>("NavScanner")
                          .Field("obstacles", &NavScanner::obstacles)
                          .Field("cellSize", &NavScanner::cellSize)
                          .Field("clearance", &NavScanner::clearance);

const auto kSeeker = Describe<Seeker, Component>("Seeker");

}  // namespace
}  // namespace moonleaf
