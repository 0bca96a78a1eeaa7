#pragma once

#include <string>
#include <string_view>

#include "tools/tablegen/tsv_reader.h"

namespace tablegen {

struct GeneratedTable {
  std::string header;
  std::string source;
};

// The C++ of one table class: the header declares the row class on the shared machinery of
// tables/table.h, the source holds the rows as constant data. `includePath` is how the
// source includes the header; `dataName` names the data file in the "generated" banner.
GeneratedTable EmitTable(const TableData& table, std::string_view className, std::string_view includePath,
                         std::string_view dataName);

}  // namespace tablegen
