/*
 * Checks which resource paths are refused and which root answers for a file. One test feeds in
 * paths that climb out of the root or are badly formed, the other fills two temporary roots and
 * compares what each supplies. The roots are static state shared by both tests, so each test sets
 * its root before it loads anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "temp_dir.h"

TEST(Resources, RefusesPathsThatLeaveTheRoot) {
  engine::Resources::SetRoot(ENGINE_FIXTURES);
  const char* refused[] = {"../etc/passwd", "Scenes/../../x", "/etc/passwd", "C:/Windows", "Scenes\\First",
                           "Scenes//First", "./Scenes/First", "", "Scenes/First/.."};
  for (const char* path : refused) {
    EXPECT_FALSE(engine::Resources::IsSafePath(path)) << path;
    EXPECT_FALSE(engine::Resources::LoadText(path).has_value()) << path;
  }
  // The length is passed so that the view keeps the embedded null: 12 characters, the null and the
  // x make 14. Built from the literal alone, the view would end at the null and equal an accepted
  // path.
  EXPECT_FALSE(engine::Resources::IsSafePath(std::string_view("Scenes/First\0x", 14)));
  EXPECT_TRUE(engine::Resources::LoadText("Scenes/First").has_value());
  EXPECT_NE(engine::Resources::LoadJson("Scenes/First"), nullptr);
  EXPECT_EQ(engine::Resources::LoadJson("Scenes/Missing"), nullptr);
}

// What the build makes (the rasterised atlases) is found under the built root, unless the
// resource root has a file of that path itself.
TEST(Resources, TheBuiltRootIsSearchedAfterTheResourceRoot) {
  TempDir source, built;
  std::filesystem::create_directories(source.path() / "UI/Atlas");
  std::filesystem::create_directories(built.path() / "UI/Atlas");
  std::ofstream(source.path() / "UI/Atlas/Own.json") << R"({"from": "source"})";
  std::ofstream(built.path() / "UI/Atlas/Own.json") << R"({"from": "build"})";
  std::ofstream(built.path() / "UI/Atlas/Made.json") << R"({"from": "build"})";
  const std::filesystem::path previous = engine::Resources::BuiltRoot();
  engine::Resources::SetRoot(source.path());
  engine::Resources::SetBuiltRoot(built.path());
  EXPECT_EQ((*engine::Resources::LoadJson("UI/Atlas/Own"))["from"], "source");
  EXPECT_EQ((*engine::Resources::LoadJson("UI/Atlas/Made"))["from"], "build");
  EXPECT_FALSE(engine::Resources::Resolve("../UI/Atlas/Made", {".json"})) << "the built root refuses what leaves it too";
  engine::Resources::SetBuiltRoot("");
  // The same file loaded a few lines earlier, so null here also shows that a result found through
  // the old built root is not served again.
  EXPECT_EQ(engine::Resources::LoadJson("UI/Atlas/Made"), nullptr);
  engine::Resources::SetBuiltRoot(previous);
  engine::Resources::SetRoot("assets");
}
