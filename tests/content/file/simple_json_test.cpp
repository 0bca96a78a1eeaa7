/*
 * Checks a JSON reader and writer on strings and files, using a record whose fields have defaults.
 * A read either gives a whole record or fails: absent and null keys leave the default, while a
 * wrong type or an out-of-range number fails the read. An ErrorLog collects messages along the
 * way, because some failures must be reported and a missing file must not be.
 */
#include <gtest/gtest.h>

#include "content/file/simple_json.h"
#include "tests/content/content_folders.h"
#include "tests/content/error_log.h"

namespace {

struct Record {
  // The defaults "unnamed" and 7 are not empty or zero, so a default that was kept can be told
  // from a field that was cleared.
  std::string name = "unnamed";
  std::int32_t count = 7;
  std::uint32_t crc = 0;
  std::vector<std::string> tags;
};

void from_json(const Json& json, Record& record) {
  json_fields::Read(json, "name", record.name);
  json_fields::Read(json, "count", record.count);
  json_fields::Read(json, "crc", record.crc);
  json_fields::Read(json, "tags", record.tags);
}

void to_json(Json& json, const Record& record) {
  json = Json{{"name", record.name}, {"count", record.count}, {"crc", record.crc}, {"tags", record.tags}};
}

using SimpleJson = ContentFolders;

TEST_F(SimpleJson, MissingKeysKeepTheirDefaultsAndBadValuesFailTheRead) {
  struct Case {
    std::string text;
    bool read;
    std::string name;
    std::int32_t count;
  };
  // 2147483648 is one above the largest 32-bit signed value and -1 lies below the unsigned range,
  // so both must fail and not wrap. The name and count columns are compared only for rows that
  // read.
  const Case cases[] = {
      {R"({"name":"a"})", true, "a", 7},
      {R"({"count":3,"other":1})", true, "unnamed", 3},
      {R"({"name":null})", true, "unnamed", 7},
      {R"(  {"count":-2}  )", true, "unnamed", -2},
      {R"({"count":"3"})", false, "", 0},
      {R"({"count":2147483648})", false, "", 0},
      {R"({"crc":-1})", false, "", 0},
      {R"({"tags":"x"})", false, "", 0},
      {R"([1,2])", false, "", 0},
      {"not json", false, "", 0},
      {"", false, "", 0},
  };
  for (const Case& c : cases) {
    ErrorLog log;
    const auto record = SimpleJsonReader::ReadFromString<Record>(c.text);
    ASSERT_EQ(record.has_value(), c.read) << c.text;
    if (record) {
      EXPECT_EQ(record->name, c.name) << c.text;
      EXPECT_EQ(record->count, c.count) << c.text;
    } else if (!c.text.empty()) {
      EXPECT_FALSE(log.lines.empty()) << c.text;  // a failed read says why
    }
  }
}

TEST_F(SimpleJson, FilesAndTheCallersRecord) {
  ErrorLog log;
  EXPECT_FALSE(SimpleJsonReader::ReadFromFile<Record>((dir() / "missing.json").string()));
  EXPECT_FALSE(SimpleJsonReader::ReadFromFile<Record>(""));
  EXPECT_TRUE(log.lines.empty());  // a missing file is no error

  Record kept{"kept", 1, 2, {"t"}};
  Write(dir() / "bad.json", "{broken");
  // This form fills a record the caller already has, so a failed read must leave its old contents
  // alone.
  EXPECT_FALSE(SimpleJsonReader::ReadFromFile(kept, (dir() / "bad.json").string()));
  EXPECT_EQ(kept.name, "kept");

  // The crc is the largest 32-bit unsigned value; it would not fit if it passed through a signed
  // 32-bit integer.
  Record written{"寺", 42, 0xFFFFFFFFu, {"a", "b"}};
  ASSERT_TRUE(SimpleJsonWriter::WriteToFile(written, (dir() / "deep/r.json").string()));
  // The three bytes are the UTF-8 byte order mark, which the writer must not put before the text.
  EXPECT_FALSE(Read(dir() / "deep/r.json").starts_with("\xEF\xBB\xBF"));
  ASSERT_TRUE(SimpleJsonReader::ReadFromFile(kept, (dir() / "deep/r.json").string()));
  EXPECT_EQ(kept.name, "寺");
  EXPECT_EQ(kept.crc, 0xFFFFFFFFu);
  EXPECT_EQ(kept.tags, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SimpleJson, AFailedWriteLeavesTheOldFile) {
  Write(dir() / "r.json", R"({"name":"old"})");
  // The temporary file cannot be made where a folder of that name stands.
  std::filesystem::create_directories(dir() / "r.json.tmp/x");
  ErrorLog log;
  // The blocking folder has a child, so it cannot be removed as an empty folder either. The write
  // must fail before it touches r.json.
  EXPECT_FALSE(SimpleJsonWriter::WriteToFile(Record{"new", 7, 0, {}}, (dir() / "r.json").string()));
  EXPECT_EQ(Read(dir() / "r.json"), R"({"name":"old"})");
  EXPECT_FALSE(log.lines.empty());
  std::filesystem::remove_all(dir() / "r.json.tmp");
  EXPECT_TRUE(SimpleJsonWriter::WriteToFile(Record{"new", 7, 0, {}}, (dir() / "r.json").string()));
  EXPECT_EQ(SimpleJsonReader::ReadFromFile<Record>((dir() / "r.json").string())->name, "new");
  // With the folder gone the same write succeeds, and the temporary file must not stay behind.
  EXPECT_FALSE(std::filesystem::exists(dir() / "r.json.tmp"));
}

}  // namespace
