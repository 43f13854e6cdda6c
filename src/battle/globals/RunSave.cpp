/*
 * Maps typed keys onto the store's int, float and string calls, and gathers the reset values while
 * the keys are being constructed.
 */
#include "battle/globals/RunSave.h"

#include <utility>
#include <vector>

namespace moonleaf {
namespace {

// Constant initialization makes this a valid empty vector before the static keys' constructors,
// which may run earlier from another source file, append to it.
constinit std::vector<std::pair<std::string_view, Store::Entry>> resets;

int Read(std::string_view key, int fallback) { return Store::GetInt(key, fallback); }
float Read(std::string_view key, float fallback) { return Store::GetFloat(key, fallback); }
std::string Read(std::string_view key, const std::string& fallback) {
  return Store::GetString(key, fallback);
}

void Write(std::string_view key, int value) { Store::SetInt(key, value); }
void Write(std::string_view key, float value) { Store::SetFloat(key, value); }
void Write(std::string_view key, const std::string& value) { Store::SetString(key, value); }

}  // namespace

template <class T>
SaveKey<T>::SaveKey(std::string_view name, T fallback, std::optional<Store::Entry> reset)
    : name_(name), fallback_(std::move(fallback)) {
  if (reset) resets.emplace_back(name, std::move(*reset));
}

template <class T>
T SaveKey<T>::Get(const T& fallback) const {
  return Read(name_, fallback);
}

template <class T>
void SaveKey<T>::Set(const T& value) const {
  Write(name_, value);
}

// The member bodies are in this source file, so a key of a further type needs an instantiation
// here and its own Read and Write overloads.
template class SaveKey<int>;
template class SaveKey<float>;
template class SaveKey<std::string>;

void RunSave::Reset() {
  for (const auto& [key, entry] : resets) {
    // The overload follows the type held in the entry, not the key's T: MapGroup is an int key,
    // but its reset is written as a text.
    std::visit([&key](const auto& value) { Write(key, value); }, entry);
  }
}

}  // namespace moonleaf
