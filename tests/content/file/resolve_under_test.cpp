/*
 * Checks which relative names may be joined to a root folder and which are refused, and that the
 * joined path comes out normalised.
 */
#include <gtest/gtest.h>

#include "content/file/resolve_under.h"

namespace {

TEST(ResolveUnder, KeepsNamesBelowTheRoot) {
  struct Case {
    std::string name;
    bool accepted;
  };
  // Dots are refused only as a whole ".." component or a path that ends at the root itself. The
  // explicit length 3 keeps the byte after the NUL in the string.
  const Case cases[] = {
      {"a.bin", true},
      {"pack/a.bin", true},
      {"pack//a.bin", true},
      {"./pack/a.bin", true},
      {"pack/", true},
      {"", false},
      {".", false},
      {"./", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../a.bin", false},
      {"pack/../../a.bin", false},
      {"pack/..", false},
      {"pack\\a.bin", false},
      {"..\\a.bin", false},
      {"C:a.bin", false},
      {"c:/windows/a.bin", false},
      {std::string("a\0b", 3), false},
      {"pack/a..b.bin", true},
      {"...", true},
  };
  for (const Case& c : cases) {
    const auto resolved = ResolveUnder("/data/AssetBundle", c.name);
    EXPECT_EQ(resolved.has_value(), c.accepted) << '"' << c.name << '"';
    if (resolved) {
      const std::string text = resolved->generic_string();
      // The closing slash matters: without it a sibling such as /data/AssetBundleX would pass.
      EXPECT_TRUE(text.starts_with("/data/AssetBundle/")) << text;
    }
  }
}

TEST(ResolveUnder, NormalisesTheJoinedPath) {
  EXPECT_EQ(ResolveUnder("/data/x", "./a//b.bin")->generic_string(), "/data/x/a/b.bin");
}

}  // namespace
