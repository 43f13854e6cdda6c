/*
 * Describes the store's functions to the binding layer under the name Store, with the getters
 * wrapped and the others bound directly.
 */
#include "engine/core/Describe.h"
#include "engine/storage/Store.h"

namespace moonleaf {
namespace {

// The getters are wrapped because a function pointer carries no default arguments: an omitted
// fallback arrives as an empty optional and becomes 0 here, or an empty string below.
int GetInt(std::string_view key, std::optional<int> fallback) {
  return Store::GetInt(key, fallback.value_or(0));
}

float GetFloat(std::string_view key, std::optional<float> fallback) {
  return Store::GetFloat(key, fallback.value_or(0));
}

std::string GetString(std::string_view key, std::optional<std::string> fallback) {
  return Store::GetString(key, fallback.value_or(""));
}

const auto kStore = Describe<Store>("Store")
                        .Static("GetInt", GetInt)
                        .Static("GetFloat", GetFloat)
                        .Static("GetString", GetString)
                        .Static("SetInt", &Store::SetInt)
                        .Static("SetFloat", &Store::SetFloat)
                        .Static("SetString", &Store::SetString)
                        .Static("HasKey", &Store::HasKey)
                        .Static("DeleteKey", &Store::DeleteKey);

}  // namespace
}  // namespace moonleaf
