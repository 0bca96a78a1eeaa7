/*
 * Tests the two halves of the table generator. ReadTsv turns tab-separated text into typed columns
 * and rows or throws a TsvError, and EmitTable turns that data into the text of a header and a
 * source. The emitter tests get their input from ReadTsv, so a reader failure shows up there as
 * well. The generated code is searched as text and is not compiled here.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tools/tablegen/table_emitter.h"
#include "tools/tablegen/tsv_reader.h"

namespace {

using tablegen::CellValue;
using tablegen::ReadTsv;
using tablegen::TsvError;

// Gives the formatted error under the fixed name "t.tsv", which is why the expected messages start
// with it. Text that parses yields "no error", so an undetected fault shows as a plain mismatch;
// other exception types pass through and fail the test.
std::string ErrorOf(const std::string& text) {
  try {
    ReadTsv(text);
  } catch (const TsvError& error) {
    return tablegen::FormatError("t.tsv", error);
  }
  return "no error";
}

TEST(TsvReader, ReadsCommentsTypesAndEscapes) {
  const std::string text =
      "\xEF\xBB\xBF# designers' note\r\n"
      "\n"
      "key\tname\tcount\tbig\trate\texact\tshown\r\n"
      "string\tstring\tint\tlong\tfloat\tdouble\tbool\r\n"
      "1\ta\\tb\\nc\\\\d\t-2147483648\t9000000000\t0.0277\t0.1\ttrue\r\n"
      "\n"
      "#2\t\t0\t0\t1\t2\t0\n";
  tablegen::TableData table = ReadTsv(text);
  ASSERT_EQ(table.columns.size(), 7u);
  EXPECT_EQ(table.columns[4].type, tablegen::ColumnType::Float);
  ASSERT_EQ(table.rows.size(), 2u);
  const auto& first = table.rows[0].cells;
  EXPECT_EQ(std::get<std::string>(first[1]), "a\tb\nc\\d");
  EXPECT_EQ(std::get<std::int32_t>(first[2]), INT32_MIN);
  EXPECT_EQ(std::get<std::int64_t>(first[3]), 9000000000LL);
  // Neither 0.0277 nor 0.1 has an exact binary form, so equality requires the reader to round to
  // the same value as the C++ literal.
  EXPECT_EQ(std::get<float>(first[4]), 0.0277f);
  EXPECT_EQ(std::get<double>(first[5]), 0.1);
  EXPECT_TRUE(std::get<bool>(first[6]));
  // After the header a leading "#" is data, and an empty text cell stays empty.
  EXPECT_EQ(std::get<std::string>(table.rows[1].cells[0]), "#2");
  EXPECT_EQ(std::get<std::string>(table.rows[1].cells[1]), "");
  // Comments and blank lines count: 1 is the note, 2 blank, 3 names, 4 types, 5 the first row, 6
  // blank and 7 this row.
  EXPECT_EQ(table.rows[1].line, 7);
}

TEST(TsvReader, ReportsFileLineAndColumnOfEachFault) {
  const std::string head = "key\tn\tf\nstring\tint\tfloat\n";
  struct Case {
    std::string text;
    std::string error;
  };
  // Columns count characters from 1, and a tab is one character. In "1, tab, x" the x is at 3; a
  // row with too few cells is reported just past its end, so "1, tab, 2" gives 4. The two Chinese
  // characters take three bytes each yet count as one each, which puts the bad escape at 3.
  const Case cases[] = {
      {head + "1\t2\n", "t.tsv:3:4: expected 3 cells, found 2"},
      {head + "1\t2\t3\t4\n", "t.tsv:3:7: expected 3 cells, found 4"},
      {head + "1\tx\t3\n", "t.tsv:3:3: 'x' is not a valid int"},
      {head + "1\t2.5\t3\n", "t.tsv:3:3: '2.5' is not a valid int"},
      {head + "1\t\t3\n", "t.tsv:3:3: '' is not a valid int"},
      {head + "1\t99999999999\t3\n", "t.tsv:3:3: '99999999999' is not a valid int (out of range)"},
      {head + "1\t2\tnan\n", "t.tsv:3:5: 'nan' is not a valid float"},
      {head + "1\t2\t1e99\n", "t.tsv:3:5: '1e99' is not a valid float (out of range)"},
      {head + "1\t2\t3\n1\t4\t5\n", "t.tsv:4:1: duplicate key '1' (first on line 3)"},
      {head + "\t2\t3\n", "t.tsv:3:1: empty key"},
      {head + "中文\\q\t2\t3\n", "t.tsv:3:3: unknown escape; a cell may hold \\t, \\n and \\\\"},
      {head + "1\xff\t2\t3\n", "t.tsv:3:2: invalid UTF-8"},
      {head + "1\x01\t2\t3\n", "t.tsv:3:2: control character in the file; write \\t or \\n"},
      {"key\tn\nstring\tnumber\n", "t.tsv:2:8: unknown column type 'number' (string, int, long, float, double, bool)"},
      {"key\tn\nstring\n", "t.tsv:2:7: expected 2 column types, found 1"},
      {"key\tn\tn\nstring\tint\tint\n", "t.tsv:1:7: duplicate column 'n'"},
      {"key\tmy-name\nstring\tint\n", "t.tsv:1:5: column name 'my-name' is not an identifier"},
      {"key\tclass\nstring\tint\n", "t.tsv:1:5: column name 'class' is a reserved word"},
      {"id\tn\nstring\tint\n", "t.tsv:1:1: the first column must be 'key' of type string"},
      {"key\tn\nint\tint\n", "t.tsv:1:1: the first column must be 'key' of type string"},
      {"# only a note\nkey\tn\n", "t.tsv:3:1: a table needs a line of column names and a line of column types"},
      {"", "t.tsv:1:1: a table needs a line of column names and a line of column types"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

TEST(TableEmitter, WritesLiteralsThatReadBackExactly) {
  tablegen::TableData table = ReadTsv(
      "key\ttext\tn\tbig\tf\td\tb\n"
      "string\tstring\tint\tlong\tfloat\tdouble\tbool\n"
      "1\t\"q\"?\?=\\\\\\n\t-2147483648\t-9223372036854775808\t50\t1e-7\tfalse\n");
  tablegen::GeneratedTable out = tablegen::EmitTable(table, "FixtureTemplate", "tests/f.h", "f.tsv");
  EXPECT_NE(out.header.find("class FixtureTemplate : public TemplateTable<FixtureTemplate>"), std::string::npos);
  EXPECT_NE(out.header.find("  std::int64_t big = 0;\n"), std::string::npos);
  EXPECT_NE(out.source.find("#include \"tests/f.h\""), std::string::npos);
  EXPECT_NE(out.source.find(R"({{}, "1", "\"q\"\?\?=\\\n", (-2147483647 - 1), (-9223372036854775807LL - 1), 50.0f, 1e-07, false},)"),
            std::string::npos)
      << out.source;
}

TEST(TableEmitter, EmptyTableHasNoRows) {
  // Two header lines without rows make a valid table. C++ has no zero-length arrays, so the source
  // returns an empty span instead.
  tablegen::GeneratedTable out = tablegen::EmitTable(ReadTsv("key\nstring\n"), "EmptyTemplate", "e.h", "e.tsv");
  EXPECT_NE(out.source.find("std::span<const EmptyTemplate> EmptyTemplate::Rows() { return {}; }"), std::string::npos);
}

}  // namespace
