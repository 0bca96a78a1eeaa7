// Extensions over texts, numbers, scene objects, rectangles, textures and buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/frame_loop.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "frame/common/extensions.h"
#include "frame/tween/anim_system.h"
#include "frame/widgets/event_trigger_listener.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/frame/support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

TEST(ExtensionsValues, CollectionsAndNumbers) {
  const std::vector<std::string> fruit{"apple", "avocado", "banana"};
  // The first item with a given key wins: "avocado" shares the "a" of "apple" and is dropped.
  EXPECT_EQ(Extensions::DistinctBy(fruit, [](const std::string& s) { return s.front(); }),
            (std::vector<std::string>{"apple", "banana"}));
  // An empty list gives the default value instead of throwing.
  EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(Extensions::GetRandom(std::vector<std::string>{"x"}), "x");
  EXPECT_EQ(Extensions::SubArray(std::vector<int>{1, 2, 3, 4}, 1, 2), (std::vector<int>{2, 3}));
  // Start 1 plus length 2 ends at 3, past the two items; the range is refused, not shortened.
  EXPECT_THROW(Extensions::SubArray(std::vector<int>{1, 2}, 1, 2), std::out_of_range);

  const auto texture = std::make_shared<engine::Texture2D>(1, 1);
  // Items that are not textures become null but keep their place, so indexes still match the
  // input.
  const auto textures = Extensions::ToTextureArray({texture, std::string("no"), 3});
  ASSERT_EQ(textures.size(), 3u);
  EXPECT_EQ(textures[0], texture);
  EXPECT_EQ(textures[1], nullptr);

  // 1 is refused although it is two to the power of zero; zero and negative values are refused as
  // well.
  const std::pair<int, bool> twos[] = {{1, false}, {2, true}, {3, false}, {64, true}, {0, false}, {-4, false}};
  for (const auto& [value, power] : twos) EXPECT_EQ(Extensions::IsPowerOfTwo(value), power) << value;
  EXPECT_TRUE(Extensions::IsPowerOfFour(8));
  EXPECT_FALSE(Extensions::IsPowerOfFour(6));
  EXPECT_FALSE(Extensions::IsPowerOfFour(0));
  EXPECT_EQ(Extensions::mPowerOfTwo.back(), 8192);
}

TEST(ExtensionsValues, NumberLists) {
  LogCapture log;
  EXPECT_EQ(Extensions::ToFloatArray("1.5,-2,3", ','), (std::vector<float>{1.5f, -2, 3}));
  // The separator text is not matched as a whole: "|x" does not occur in "4|5", yet the text is
  // split at "|".
  EXPECT_EQ(Extensions::ToFloatArray("4|5", "|x"), (std::vector<float>{4, 5}));
  EXPECT_EQ(Extensions::ToIntArray("7;8", ";"), (std::vector<int>{7, 8}));
  EXPECT_TRUE(log.Contains("===>7    with ;"));
  EXPECT_THROW(Extensions::ToFloatArray("1,,2", ','), std::invalid_argument);  // empty pieces are kept
  EXPECT_THROW(Extensions::ToIntArray("1,x", ','), std::invalid_argument);
  // A piece has to be a whole number to its last character; "1.5" is not cut down to 1.
  EXPECT_THROW(Extensions::ToIntArray("1.5", ','), std::invalid_argument);
}

TEST(ExtensionsValues, DeleteDirectoryTakesReadOnlyFilesToo) {
  TempDir dir;
  const fs::path root = dir.path() / "root";
  fs::create_directories(root / "sub" / "deeper");
  std::ofstream(root / "a.txt") << "a";
  std::ofstream(root / "sub" / "deeper" / "b.txt") << "b";
  // Replacing the permissions leaves reading by the owner as the only one, so the file has no
  // write permission when the deletion reaches it.
  fs::permissions(root / "a.txt", fs::perms::owner_read, fs::perm_options::replace);
  Extensions::DeleteDirectory(root.string());
  EXPECT_FALSE(fs::exists(root));
}

// Gives each scene test a fresh game and leaves one behind. Tweens are cleared first in TearDown,
// so that none a test started runs on into the next.
class ExtensionsScene : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
  void TearDown() override {
    AnimSystem::ClearAllAnim(false);
    FreshGame();
  }
};

TEST_F(ExtensionsScene, HierarchyPaths) {
  engine::GameObject* a = engine::World::CreateObject("A");
  engine::GameObject* b = engine::World::CreateObject("B", a);
  engine::GameObject* c = engine::World::CreateObject("C", b);
  EXPECT_EQ(Extensions::GetHierarchyPath(c), "A/B/C");
  // The two overloads differ: the one for a transform puts a slash in front. FindByHierarchyPath
  // takes the form without it, so the transform's path cannot be fed back as it is.
  EXPECT_EQ(Extensions::GetHierarchyPath(&c->transform()), "/A/B/C");
  EXPECT_EQ(Extensions::FindByHierarchyPath("A/B/C"), c);
  EXPECT_EQ(Extensions::FindByHierarchyPath("/A/B/C"), nullptr);
  EXPECT_EQ(Extensions::FindByHierarchyPath("A/X"), nullptr);
  EXPECT_EQ(Extensions::FindByHierarchyPath(""), nullptr);
  // An inactive object on the way does not hide what lies below it.
  b->SetActive(false);
  EXPECT_EQ(Extensions::FindByHierarchyPath("A/B/C"), c);
}

TEST_F(ExtensionsScene, RectanglesAndVisibility) {
  // The overlap runs from the larger start to the smaller end: x from 5 to 10 and y from 2 to 6,
  // so 5 wide and 4 high.
  const engine::Rect overlap = Extensions::IntersectionWith({0, 0, 10, 10}, {5, 2, 10, 4});
  EXPECT_EQ(overlap, (engine::Rect{5, 2, 5, 4}));
  // Without overlap the same sums go below zero, here 1 - 3 = -2. Callers must test for a negative
  // size, as the result is not cut to an empty rectangle.
  const engine::Rect apart = Extensions::IntersectionWith({0, 0, 1, 1}, {3, 3, 1, 1});
  EXPECT_LT(apart.width, 0);

  const engine::Texture2D wide(200, 100);
  // The 200 x 100 picture is halved to 100 x 50 and centred, leaving (100 - 50) / 2 = 25 below it.
  // With true the sides are swapped, so the 25 moves to x.
  EXPECT_EQ(Extensions::BestFit(wide, 100, 100, 1, false), (engine::Rect{0, 25, 100, 50}));
  EXPECT_EQ(Extensions::BestFit(wide, 100, 100, 1, true), (engine::Rect{25, 0, 50, 100}));

  auto* cameraObject = engine::World::CreateObject("Camera");
  cameraObject->transform().setPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* panel = engine::World::CreateObject("Panel");
  auto* rect = engine::RectTransform::Of(*panel);
  rect->setSizeDelta({1, 1});
  EXPECT_EQ(Extensions::CountCornersVisibleFrom(*rect, *camera), 4);
  EXPECT_TRUE(Extensions::IsFullyVisibleFrom(*rect, *camera));
  // The panel is 1 wide, so its corners lie at x = 2.3125, in view, and 3.3125, out of view. Two
  // corners make it visible, but full visibility takes all four.
  panel->transform().setPosition({2.8125f, 0, 0});  // on the right edge: its right half is off screen
  EXPECT_EQ(Extensions::CountCornersVisibleFrom(*rect, *camera), 2);
  EXPECT_TRUE(Extensions::IsVisibleFrom(*rect, *camera));
  EXPECT_FALSE(Extensions::IsFullyVisibleFrom(*rect, *camera));
  panel->transform().setPosition({50, 0, 0});
  EXPECT_FALSE(Extensions::IsVisibleFrom(*rect, *camera));
}

// A 4 x 3 picture: pixel (column, row from the bottom) holds r = column, g = row.
engine::Texture2D Grid() {
  engine::Texture2D grid(4, 3);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // SetPixel counts rows from the top, so the row is turned over: row 0, the bottom one, is
      // written at y = 2.
      grid.SetPixel(column, 2 - row, {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), 0, 255});
    }
  }
  grid.setName("grid");
  return grid;
}
// Reads by rows from the bottom, undoing the same flip; in a picture 3 high, row 0 is read at y =
// 2.
Color32 At(const engine::Texture2D& t, int column, int row) { return t.GetPixel(column, t.height() - 1 - row); }

TEST_F(ExtensionsScene, AtlasCutsHoldTheirEdgesInside) {
  const engine::Texture2D grid = Grid();
  // The cut starts at column 1, row 1, so its pixel (0, 0) is the grid's (1, 1) and its (1, 1) is
  // the grid's (2, 2).
  const auto cut = Extensions::CreateTextureFromAtlas(grid, {1, 1, 2, 2}, 4, 3);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->width(), 2);
  EXPECT_EQ(At(*cut, 0, 0), (Color32{1, 1, 0, 255}));
  EXPECT_EQ(At(*cut, 1, 1), (Color32{2, 2, 0, 255}));
  // Starts on the last column and row and runs past both. Pixel (2, 2) would be the grid's (5, 4)
  // and is held at (3, 2).
  const auto past = Extensions::CreateTextureFromAtlas(grid, {3, 2, 3, 3}, 4, 3);
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(At(*past, 2, 2), (Color32{3, 2, 0, 255}));  // the last column and row repeat
  EXPECT_EQ(Extensions::CreateTextureFromAtlas(grid, {0, 0, 0, 2}, 4, 3), nullptr);
}

TEST_F(ExtensionsScene, TrimsAndScales) {
  engine::Texture2D sprite(5, 4);
  sprite.setName("sprite");
  sprite.SetPixel(1, 1, {9, 9, 9, 255});  // row 2 from the bottom, column 1
  // Half-transparent pixels count as content, so this one limits the right and lower margins.
  sprite.SetPixel(2, 2, {8, 8, 8, 128});  // row 1 from the bottom, column 2
  // The two pixels cover columns 1 to 2 and rows 1 to 2 of a 5 x 4 picture. That leaves one empty
  // row above and below, one column on the left and columns 3 and 4 on the right.
  const Extensions::TrimMargins margins = Extensions::GetTrimMaxValue(sprite);
  EXPECT_EQ(margins.up, 1);
  EXPECT_EQ(margins.down, 1);
  EXPECT_EQ(margins.left, 1);
  EXPECT_EQ(margins.right, 2);
  // -1 asks for the measured margin on that side: 5 - 1 - 2 = 2 wide and 4 - 1 - 1 = 2 high.
  const auto trimmed = Extensions::TrimCustom(sprite, -1, -1, -1, -1);
  EXPECT_EQ(trimmed->width(), 2);
  EXPECT_EQ(trimmed->height(), 2);
  EXPECT_EQ(trimmed->name(), "sprite");
  EXPECT_EQ(At(*trimmed, 0, 1), (Color32{9, 9, 9, 255}));
  EXPECT_EQ(At(*trimmed, 1, 0), (Color32{8, 8, 8, 128}));
  // With no pixel set, trimming would leave nothing, so it throws instead of returning an empty
  // picture.
  EXPECT_THROW(Extensions::TrimCustom(engine::Texture2D(3, 3), -1, -1, -1, -1), std::invalid_argument);

  LogCapture log;
  const auto source = std::make_shared<engine::Texture2D>(Grid());
  EXPECT_EQ(Extensions::Scale(source, 1, nullptr), source);
  // A factor above 1 is refused with an error, and the source itself comes back. Factor 1 also
  // returns the source but logs nothing, hence a single error below.
  EXPECT_EQ(Extensions::Scale(source, 2, nullptr), source);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Error scale"});
  // Sizes are cut to whole pixels: 4 x 0.5 = 2 and 3 x 0.5 = 1.5, which becomes 1.
  const auto half = Extensions::Scale(source, 0.5f, nullptr);
  EXPECT_EQ(half->width(), 2);
  EXPECT_EQ(half->height(), 1);
  EXPECT_EQ(half->name(), "grid");
  EXPECT_EQ(Extensions::Resize(nullptr, 2, 2, nullptr), nullptr);

  // PNG is lossless, so encoding and decoding must give back the same pixels.
  const auto back = engine::Texture2D::Decode(Extensions::SafeEncodePNG(*source));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->pixels(), source->pixels());
}

TEST_F(ExtensionsScene, UpClickReportsAfterTheSpringBack) {
  engine::GameObject* button = engine::World::CreateObject("Button");
  int clicks = 0;
  // A report for the wrong object would add 100 and spoil the count visibly.
  Extensions::OnUpClick(
      button, [&](engine::GameObject* go, const engine::PointerEventData&) { clicks += go == button ? 1 : 100; }, true);
  // OnUpClick has put this listener on the button; the test calls it directly, without real input.
  EventTriggerListener* listener = button->GetComponent<EventTriggerListener>();
  ASSERT_NE(listener, nullptr);
  listener->OnPointerDown({});
  // 12 frames are 0.2 seconds, enough for the press to shrink the button to 0.8.
  for (int i = 0; i < 12; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_NEAR(button->transform().localScale().x, 0.8f, 1e-3f);
  listener->OnPointerUp({});
  // 0.1 seconds after the release the callback is still pending; 12 frames later, at 0.3 seconds,
  // it has run and the scale is back at 1.
  for (int i = 0; i < 6; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(clicks, 0);  // still waiting out the delay
  for (int i = 0; i < 12; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-3f);

  // A second release while the first spring-back plays: only the last one reports.
  listener->OnPointerUp({});
  // 8 frames, about 0.13 seconds, is too soon for the pending report. The next release replaces
  // it, so the two releases add one click and the total is 2, not 3.
  for (int i = 0; i < 8; ++i) engine::FrameLoop::Step(1.0f / 60);
  listener->OnPointerUp({});
  for (int i = 0; i < 30; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
