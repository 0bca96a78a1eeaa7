#include <gtest/gtest.h>

#include "engine/resources.h"

TEST(Resources, RefusesPathsThatLeaveTheRoot) {
  engine::Resources::SetRoot(ENGINE_FIXTURES);
  const char* refused[] = {"../etc/passwd", "Scenes/../../x", "/etc/passwd", "C:/Windows", "Scenes\\First",
                           "Scenes//First", "./Scenes/First", "", "Scenes/First/.."};
  for (const char* path : refused) {
    EXPECT_FALSE(engine::Resources::IsSafePath(path)) << path;
    EXPECT_FALSE(engine::Resources::LoadText(path).has_value()) << path;
  }
  EXPECT_FALSE(engine::Resources::IsSafePath(std::string_view("Scenes/First\0x", 14)));
  EXPECT_TRUE(engine::Resources::LoadText("Scenes/First").has_value());
  EXPECT_NE(engine::Resources::LoadJson("Scenes/First"), nullptr);
  EXPECT_EQ(engine::Resources::LoadJson("Scenes/Missing"), nullptr);
}
