#pragma once

// Writes a save record as compact JSON in the stored form: members in declaration order
// (read-only properties first), single-precision floats in the general form with at most
// 7 significant digits, texts with every character outside printable ASCII escaped as
// upper-case \u code units, dates as "MM/dd/yyyy HH:mm:ss", null for null.
#include <string>
#include <type_traits>
#include <vector>

#include "frame/save/save_types.h"
#include "tables/equipment_type.h"

class SaveJsonWriter {
 public:
  template <class T>
  static std::string Write(const T& record) {
    SaveJsonWriter writer;
    writer.Value(record);
    return std::move(writer.out_);
  }

  static std::string FormatFloat(float value);

 private:
  void Value(int value);
  void Value(float value);
  void Value(bool value);
  void Value(const std::string& value);
  void Value(const DateTime& value);
  void Value(EquipmentType value) { Value(static_cast<int>(value)); }

  template <class T>
  void Value(const std::vector<T>& list) {
    out_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ',';
      Value(static_cast<const T&>(list[i]));
    }
    out_ += ']';
  }

  template <class T>
  void Value(const std::optional<T>& value) {
    if (value) {
      Value(*value);
    } else {
      out_ += "null";
    }
  }

  template <class R>
    requires requires(const R& r) { R::VisitFields(r, [](const char*, const auto&) {}); }
  void Value(const R& record) {
    out_ += '{';
    bool first = true;
    const auto member = [&](const char* name, const auto& value) {
      if (!first) out_ += ',';
      first = false;
      out_ += '"';
      out_ += name;
      out_ += "\":";
      Value(value);
    };
    if constexpr (requires { record.VisitProperties(member); }) record.VisitProperties(member);
    R::VisitFields(record, member);
    out_ += '}';
  }

  std::string out_;
};
