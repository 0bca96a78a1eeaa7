#pragma once

// Value kinds of the save record. A text, a list or a nested record may be null, as in
// the stored JSON; numbers, flags and dates may not.
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"

using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;
template <class T>
using Record = std::optional<T>;
// Local wall-clock time; the save keeps it to the second.
using DateTime = engine::CivilTime;

// Every record lists its fields once, as X(type, name, default) in declaration order; the
// list gives both the members and the visitor that the JSON writer and reader walk.
#define TEMPLE_DECLARE_FIELD(type, name, init) type name = init;
#define TEMPLE_VISIT_FIELD(type, name, init) visit(#name, self.name);
#define TEMPLE_RECORD_FIELDS(FIELDS)                           \
  FIELDS(TEMPLE_DECLARE_FIELD)                                  \
  template <class Self, class Visitor>                          \
  static void VisitFields(Self& self, Visitor&& visit) {        \
    FIELDS(TEMPLE_VISIT_FIELD)                                  \
  }
