// The atlas list the artists keep: what it accepts, and how it names each fault.
#include "tools/atlasgen/atlas_manifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/engine/temp_dir.h"

namespace {

using atlasgen::ReadManifest;
using atlasgen::Size;
using testing::HasSubstr;

// The inner rectangle has a width and height of its own, so a reader that took the first size it
// met anywhere but in the root would report 4 x 4 and fail the size checks.
std::string Svg(int width, int height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\"><rect width=\"4\" height=\"4\"/></svg>";
}

// Each test gets a fresh directory, but the drawings written in it stay for every later Read of
// the same test. Write the drawings first and then call Read, which stores the list beside them.
// Faults are collected in a member and not returned, so look at Faults() before relying on the
// sprites.
class AtlasManifest : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    // Makes the folder for names such as shapes/plate.svg; a folder that already exists is no
    // error.
    std::filesystem::create_directories((dir_.path() / name).parent_path());
    // Opening the stream replaces an earlier file of that name, and the temporary closes at the
    // end of the statement, so the whole text is on disk before the manifest is read.
    std::ofstream(dir_.path() / name) << text;
  }
  std::vector<atlasgen::SpriteSource> Read(const std::string& list) {
    Write("atlas.json", list);
    // Without this, faults from an earlier list would still be there. Two cases below expect the
    // same "listed twice" message, and the second could then pass on the fault of the first.
    faults_.clear();
    return ReadManifest(dir_.path() / "atlas.json", faults_);
  }
  // One message to a line, and an empty string when there are none, which is what the tests of
  // good lists compare with.
  std::string Faults() const {
    std::string all;
    for (const auto& fault : faults_) all += fault.message + "\n";
    return all;
  }

  TempDir dir_;
  std::vector<atlasgen::Fault> faults_;
};

// The order of the attributes, spaces around "=" and a "px" ending make no difference:
// height="44px" width="64px" gives 64 x 44. A percentage, a zero or a missing size gives no size
// at all, and neither the viewBox nor an inner shape is used in its place.
TEST(SvgCanvasSize, ReadsPlainPixelSizesOfTheRootOnly) {
  struct Case {
    const char* svg;
    std::optional<Size> size;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="110">)", Size{300, 110}},
      {R"(<?xml version="1.0"?><svg height="44px" width="64px" viewBox="0 0 64 44">)", Size{64, 44}},
      {R"(<svg width = "12" height = "8">)", Size{12, 8}},
      {R"(<svg width="100%" height="110">)", std::nullopt},
      {R"(<svg viewBox="0 0 10 10"><rect width="4" height="4"/></svg>)", std::nullopt},
      {R"(<svg width="0" height="10">)", std::nullopt},
      {R"(<rect width="4" height="4"/>)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(atlasgen::SvgCanvasSize(c.svg), c.size) << c.svg;
}

TEST_F(AtlasManifest, GivesEachSpriteItsDrawingSizeAndBorder) {
  Write("btn.svg", Svg(300, 110));
  Write("dot.svg", Svg(44, 44));
  Write("shapes/plate.svg", Svg(64, 32));
  // A sprite without an "svg" key takes the drawing of its own name, so "dot" reads dot.svg. The
  // pending names follow the listed sprites in the result: three listed and two pending make five,
  // with 4001 at index 3 and 4002 at index 4.
  const auto sprites = Read(R"({"sprites": [
      {"name": "btn", "border": [40, 44, 40, 44]},
      {"name": "dot"},
      {"name": "plate", "svg": "shapes/plate.svg"}],
    "pending": {"size": [120, 120], "names": ["4001", "4002"]}})");
  // Both assertions end the test at once, so a refused list shows its fault text and the indexing
  // below never runs on a short vector.
  ASSERT_EQ(Faults(), "");
  ASSERT_EQ(sprites.size(), 5u);
  EXPECT_EQ(sprites[0].size, (Size{300, 110}));
  EXPECT_EQ(sprites[0].border, (std::array<int, 4>{40, 44, 40, 44}));
  EXPECT_FALSE(sprites[1].border.has_value());
  EXPECT_EQ(sprites[2].svg, dir_.path() / "shapes/plate.svg");
  EXPECT_TRUE(sprites[3].pending);
  EXPECT_EQ(sprites[4].size, (Size{120, 120}));

  const auto atlas = nlohmann::json::parse(atlasgen::AtlasJson(sprites, "UI/Atlas/Kit"));
  // The whole entry is compared, so an extra key fails as surely as a missing one, while the order
  // of the keys does not matter.
  EXPECT_EQ(atlas["sprites"][0], nlohmann::json::parse(
      R"({"name": "btn", "size": [300, 110], "file": "UI/Atlas/Kit/btn.png", "border": [40, 44, 40, 44]})"));
  EXPECT_EQ(atlas["sprites"][2]["file"], "UI/Atlas/Kit/plate.png") << "images are named by sprite, not by drawing";
  EXPECT_EQ(atlas["sprites"][3], nlohmann::json::parse(R"({"name": "4001", "size": [120, 120]})"))
      << "a pending sprite has no image yet";
}

TEST_F(AtlasManifest, WorldDrawingsTakeTheListsSizeAndPivotUnlessTheyGiveTheirOwn) {
  Write("hall.svg", Svg(576, 480));
  Write("ground.svg", Svg(650, 700));
  // The list gives 160 and [0.5, 0] for all its sprites. "hall" names neither and takes both,
  // while "ground" replaces them with 100 and [0, 0].
  const auto sprites = Read(R"({"pixelsPerUnit": 160, "pivot": [0.5, 0],
    "sprites": [{"name": "hall"}, {"name": "ground", "pixelsPerUnit": 100, "pivot": [0, 0]}]})");
  ASSERT_EQ(Faults(), "");
  const auto atlas = nlohmann::json::parse(atlasgen::AtlasJson(sprites, "UI/Atlas/Map"));
  EXPECT_EQ(atlas["sprites"][0]["pixelsPerUnit"], 160);
  EXPECT_EQ(atlas["sprites"][0]["pivot"], nlohmann::json::parse("[0.5, 0]"));
  EXPECT_EQ(atlas["sprites"][1]["pixelsPerUnit"], 100);
  EXPECT_EQ(atlas["sprites"][1]["pivot"], nlohmann::json::parse("[0, 0]"));

  Write("hall.svg", Svg(576, 480));
  // "ground" stays on the list although only "hall" is examined, because a drawing in the
  // directory that no sprite uses is itself a fault.
  const auto plain = Read(R"({"sprites": [{"name": "hall"}, {"name": "ground"}]})");
  EXPECT_FALSE(nlohmann::json::parse(atlasgen::AtlasJson(plain, "UI/Atlas/Map"))["sprites"][0].contains("pivot"))
      << "an interface sprite keeps the engine's defaults";
}

TEST_F(AtlasManifest, NamesTheFileAndTheSpriteOfEachFault) {
  Write("btn.svg", Svg(300, 110));
  Write("wide.svg", R"(<svg width="100%" height="20"></svg>)");
  struct Case {
    const char* list;
    const char* fault;
  } cases[] = {
      {"{\"sprites\": [\n  {\"name\": \"btn\",}\n]}", "atlas.json: broken JSON at line 2, column 18"},
      {R"({"sprite": []})", "atlas.json: has no \"sprites\" list"},
      {R"({"sprites": [{"svg": "btn.svg"}]})", "atlas.json: sprite 1 has no name"},
      {R"({"sprites": [{"name": "btn", "boarder": [1, 1, 1, 1]}]})", "sprite \"btn\" has an unknown key \"boarder\""},
      {R"({"sprites": [{"name": "btn"}, {"name": "btn"}]})", "sprite \"btn\" is listed twice"},
      {R"({"sprites": [{"name": "btn"}, {"name": "gone"}]})", "sprite \"gone\": no drawing"},
      {R"({"sprites": [{"name": "btn"}, {"name": "wide"}]})", "wide.svg has no plain width and height in pixels"},
      {R"({"sprites": [{"name": "btn", "border": [150, 0, 150, 0]}]})",
       "border [150, 0, 150, 0] leaves no middle in 300 x 110"},
      {R"({"sprites": [{"name": "btn", "border": [10, 10, 10]}]})", "\"border\" is not four whole pixels"},
      {R"({"sprites": [{"name": "btn", "border": [10, -1, 10, 10]}]})", "\"border\" is not four whole pixels"},
      {R"({"sprites": []})", "atlas.json: btn.svg is not listed"},
      {R"({"sprites": [{"name": "btn"}], "pending": {"names": ["4001"]}})", "\"pending\" needs a \"size\""},
      {R"({"sprites": [{"name": "btn"}], "pending": {"size": [120, 120], "names": ["btn"]}})",
       "sprite \"btn\" is listed twice"},
      {R"({"sprites": [{"name": "btn"}], "pendng": {}})", "atlas.json: unknown key \"pendng\""},
      {R"({"sprites": [{"name": "btn", "pixelsPerUnit": 0}]})", "sprite \"btn\": \"pixelsPerUnit\" is not a positive number"},
      {R"({"sprites": [{"name": "btn", "pivot": [0.5]}]})", "sprite \"btn\": \"pivot\" is not two numbers"},
      {R"({"pixelsPerUnit": "160", "sprites": [{"name": "btn"}]})", "atlas.json: \"pixelsPerUnit\" is not a positive"},
  };
  for (const Case& c : cases) {
    Read(c.list);
    // Looks for a substring because wide.svg lies in the directory for every case but is listed in
    // only one, so a list can have more faults than the one it was written for.
    EXPECT_THAT(Faults(), HasSubstr(c.fault)) << c.list;
  }
}

}  // namespace
