#pragma once
// The JSON object mapper of the content layer: a record maps its fields by name in a
// from_json/to_json pair (found by argument-dependent lookup), written with these
// helpers. Objects keep the order of their keys as read, so maps read from a file are
// visited in file order. A missing or null key keeps the field's default; a value of
// the wrong kind, or a number outside the field's range, fails the whole read.
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

using Json = nlohmann::ordered_json;

// A text-keyed map that keeps the order its keys were added in and finds a key at once.
template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

  const V* find(const std::string& key) const {
    const auto at = index_.find(key);
    return at == index_.end() ? nullptr : &entries_[at->second].second;
  }
  V* find(const std::string& key) {
    const auto at = index_.find(key);
    return at == index_.end() ? nullptr : &entries_[at->second].second;
  }
  bool contains(const std::string& key) const { return index_.contains(key); }
  // Adds the key at the end, or replaces its value in place.
  V& set(const std::string& key, V value) {
    if (V* held = find(key)) return *held = std::move(value);
    index_.emplace(key, entries_.size());
    return entries_.emplace_back(key, std::move(value)).second;
  }
  void erase(const std::string& key) {
    const auto at = index_.find(key);
    if (at == index_.end()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at->second));
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

template <class V>
void to_json(Json& json, const OrderedMap<V>& map) {
  json = Json::object();
  for (const auto& [key, value] : map) json[key] = value;
}

template <class V>
void from_json(const Json& json, OrderedMap<V>& map) {
  if (!json.is_object()) throw std::invalid_argument("expected an object");
  map.clear();
  for (const auto& [key, value] : json.items()) map.set(key, value.template get<V>());
}

namespace json_fields {

template <class T>
void ReadValue(const Json& value, T& field) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (!value.is_number_integer()) throw std::invalid_argument("expected a whole number");
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        throw std::out_of_range("number out of range");
      field = static_cast<T>(number);
    } else {
      const auto number = value.get<std::int64_t>();
      if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
        throw std::out_of_range("number out of range");
      field = static_cast<T>(number);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) throw std::invalid_argument("expected true or false");
    field = value.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) throw std::invalid_argument("expected a text");
    field = value.get<std::string>();
  } else {
    value.get_to(field);
  }
}

// Reads json[key] into field when the key is there and not null.
template <class T>
void Read(const Json& json, const char* key, T& field) {
  if (!json.is_object()) throw std::invalid_argument("expected an object");
  const auto at = json.find(key);
  if (at == json.end() || at->is_null()) return;
  try {
    ReadValue(*at, field);
  } catch (const std::exception& failure) {
    throw std::invalid_argument(std::string(key) + ": " + failure.what());
  }
}

template <class T>
void Read(const Json& json, const char* key, std::vector<T>& field) {
  if (!json.is_object()) throw std::invalid_argument("expected an object");
  const auto at = json.find(key);
  if (at == json.end() || at->is_null()) return;
  if (!at->is_array()) throw std::invalid_argument(std::string(key) + ": expected a list");
  std::vector<T> items;
  for (const auto& item : *at) {
    T value{};
    ReadValue(item, value);
    items.push_back(std::move(value));
  }
  field = std::move(items);
}

}  // namespace json_fields
