/*
 * Sets configuration fields by name from text and checks that an unknown name, here one in the
 * wrong case, or an unusable value throws and leaves the earlier values standing.
 */
#include "framework/app/AppConfig.h"

#include <gtest/gtest.h>

namespace moonleaf {
namespace {

TEST(AppConfig, SetsByNameAndRefusesWhatItCannotUse) {
  AppConfig::Set("IsDownloadRes", "true");
  AppConfig::Set("server", "localhost:9000");
  EXPECT_THROW(AppConfig::Set("IsDownloadRes", "maybe"), std::invalid_argument);
  EXPECT_THROW(AppConfig::Set("Server", "x"), std::invalid_argument);
  EXPECT_THROW(AppConfig::Set("tableKeyText", "too long"), std::invalid_argument);
  EXPECT_TRUE(AppConfig::IsDownloadRes);
  EXPECT_EQ(AppConfig::server, "localhost:9000");
}

}  // namespace
}  // namespace moonleaf
