// A map that iterates in the order of insertion. Lookups take constant time, erasing takes linear
// time. As with a vector, inserting and erasing invalidate iterators and references.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace moonleaf {

template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  // Never change a key through an iterator.
  using value_type = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // Null when the key is absent.
  const Mapped* Find(const Key& key) const {
    const auto found = places_.find(key);
    return found == places_.end() ? nullptr : &entries_[found->second].second;
  }
  Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return places_.contains(key); }

  // Throws when the key is absent.
  const Mapped& At(const Key& key) const { return entries_[places_.at(key)].second; }
  Mapped& At(const Key& key) { return entries_[places_.at(key)].second; }

  // Changes nothing and gives false when the key is present.
  bool Add(const Key& key, Mapped value) {
    if (!places_.try_emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  // A key that is present keeps its place.
  void Set(const Key& key, Mapped value) {
    if (Mapped* present = Find(key)) {
      *present = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }

  Mapped& operator[](const Key& key) {
    if (Mapped* present = Find(key)) return *present;
    Add(key, Mapped{});
    return entries_.back().second;
  }

  bool Remove(const Key& key) {
    const auto removed = places_.extract(key);
    if (!removed) return false;
    entries_.erase(entries_.begin() + removed.mapped());
    for (auto& [other, place] : places_) place -= place > removed.mapped();
    return true;
  }

  void clear() {
    entries_.clear();
    places_.clear();
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<Key, size_t> places_;
};

}  // namespace moonleaf
