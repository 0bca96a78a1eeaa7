// JSON read from a file: every fault, syntax or a number out of range, is refused with its
// place, never thrown past the reader.
#include "engine/json_text.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonText, RefusesFaultsNamingTheirLineAndColumn) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": }", "f.json:3:8: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
      {"{\n  \"star\": 1e400\n}", "f.json:2:11: number overflow parsing '1e400'"},
      {"[1, -1e400]", "f.json:1:5: number overflow parsing '-1e400'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::JsonText::Parse(c.text, "f.json", error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(JsonText, ReadsWhatIsWhole) {
  std::string error;
  const auto read = engine::JsonText::Parse("{\"star\": 3, \"big\": 1e300, \"list\": [1, \"two\"]}", "f.json", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ((*read)["star"], 3);
  EXPECT_DOUBLE_EQ((*read)["big"].get<double>(), 1e300);
  EXPECT_EQ((*read)["list"][1], "two");
  EXPECT_TRUE(error.empty());
}

}  // namespace
