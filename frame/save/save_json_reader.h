#pragma once

// Reads a save record from its stored JSON. Each object starts from the record's
// constructor values; members are matched by name, unknown members are skipped and
// read-only properties dropped. Anything that does not fit its field (a wrong kind, a
// number out of range, null for a number, flag or date, text that is no JSON at all)
// throws SaveFormatError, as does input beyond the reader's size and depth bounds. A
// record with ranges of its own (RefuseOutOfRange) refuses a value outside them itself.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "frame/save/save_types.h"
#include "tables/equipment_type.h"

class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveJsonReader {
 public:
  static constexpr std::size_t kMaxTextBytes = 16u << 20;
  static constexpr int kMaxDepth = 32;

  template <class R>
  static R Read(std::string_view text) {
    const nlohmann::json document = Parse(text);
    R record;
    Value(document, record, "record");
    return record;
  }

 private:
  using Json = nlohmann::json;

  static Json Parse(std::string_view text);

  static void Value(const Json& json, int& out, const std::string& where);
  static void Value(const Json& json, float& out, const std::string& where);
  static void Value(const Json& json, bool& out, const std::string& where);
  static void Value(const Json& json, std::string& out, const std::string& where);
  static void Value(const Json& json, DateTime& out, const std::string& where);
  static void Value(const Json& json, EquipmentType& out, const std::string& where);
  [[noreturn]] static void Mismatch(const std::string& where, const char* expected);

  template <class T>
  static void Value(const Json& json, std::optional<T>& out, const std::string& where) {
    if (json.is_null()) {
      out.reset();
      return;
    }
    out.emplace();
    Value(json, *out, where);
  }

  template <class T>
  static void Value(const Json& json, std::vector<T>& out, const std::string& where) {
    if (!json.is_array()) Mismatch(where, "a list");
    out.clear();
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      T element{};
      Value(json[i], element, where + "[" + std::to_string(i) + "]");
      out.push_back(std::move(element));
    }
  }

  template <class R>
    requires requires(R& r) { R::VisitFields(r, [](const char*, auto&) {}); }
  static void Value(const Json& json, R& record, const std::string& where) {
    if (!json.is_object()) Mismatch(where, "an object");
    record = R();
    R::VisitFields(record, [&](const char* name, auto& field) {
      const auto it = json.find(name);
      if (it != json.end()) Value(*it, field, where + "." + name);
    });
    if constexpr (requires { record.RefuseOutOfRange(where); }) record.RefuseOutOfRange(where);
  }
};
