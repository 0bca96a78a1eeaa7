// What the desktop draws, read back from a software renderer: the world's order by
// sorting order and depth, world texts, figures, sliced images, the overlay's hole, the
// stand-in video with the clicks it takes, and immediate-mode labels.
#include "hosts/desktop/frame_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/register_engine_types.h"
#include "engine/resources.h"
#include "engine/skeleton_animation.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/font_set.h"
#include "hosts/desktop/surface.h"
#include "hosts/desktop/text_measure.h"
#include "hosts/desktop/ttf_font_metrics.h"
#include "platform/bridge/native_library.h"
#include "platform/native/desktop_native_library.h"
#include "tests/engine/temp_dir.h"

namespace temple::desktop {
namespace {

// Renders small scenes through FrameRenderer into a memory surface and checks the pixels that come
// out. A test writes the images and JSON descriptions it needs under a temporary resource root,
// instantiates objects in the engine's global world, calls Draw and reads colours back with At,
// AtWorld or InkBounds. The world, the resource root, the sprite cache and the installed platform
// are shared by the whole process, so the fixture prepares them before a test and resets them
// after it. Files have to be in place before the Draw that first needs them, and tests that loop
// over several scenes call NewScene between them.
constexpr int kWidth = 200, kHeight = 400;
// 400 / 10 gives 40 pixels to a unit, so the 200 pixel width shows 5 units: the visible world is x
// -2.5..2.5 and y -5..5 round the camera.
constexpr float kPixelsPerUnit = kHeight / 10.0f;  // the camera shows 10 units from bottom to top

// Channels run from 0 to 255. Alpha is left out, since At reads colours that are already blended
// onto the surface.
struct Rgb {
  int r = 0, g = 0, b = 0;
};

// Holds the drawing chain for one test: a surface, a software renderer that draws into it, and the
// fonts, text measure and frame renderer built on one another. gtest makes a new fixture for each
// test, so no pixels or member objects carry over.
class FrameRendererTest : public testing::Test {
 protected:
  // The order matters: SDL_ttf is started before the font set exists, engine types are registered
  // before NewScene instantiates components by type name, and the old resource root is read before
  // it is replaced. The sprite cache is emptied after the root changes, so that a path such as
  // "Map/red" is not answered with a sprite from an earlier test's folder.
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    engine::RegisterEngineTypes();
    engine::Screen::SetSize(kWidth, kHeight);
    // The pixel format is fixed here because At unpacks the 32-bit values by hand; another format
    // would need other shifts there.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    fonts_ = std::make_unique<FontSet>();
    measure_ = std::make_unique<TextMeasure>(*fonts_);
    frames_ = std::make_unique<FrameRenderer>(renderer_, *measure_);
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(assets_.path());
    engine::Sprites::ClearCache();
    NewScene();
  }

  // An empty scene but for the main camera, 10 units in front of the plane z = 0.
  static void NewScene() {
    // Clearing first lets a test call this once per case; otherwise the stones and canvases of the
    // previous case would still be drawn.
    engine::World::Clear();
    engine::World::Instantiate({{"name", "Camera"},
                                {"position", {0, 0, -10}},
                                {"components", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 5}}}}});
  }

  // Undoes SetUp from the outside in: frames_ goes before the measure and the renderer it was
  // given, measure_ before fonts_, the renderer before the surface it draws on, and TTF_Quit comes
  // after the font set is gone. The global engine state is reset here too, because it outlives the
  // fixture.
  void TearDown() override {
    engine::ImmediateGui::Clear();
    engine::World::Clear();
    engine::Sprites::ClearCache();
    engine::Resources::SetRoot(previousRoot_);
    NativePlatform::Uninstall();
    frames_.reset();
    measure_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  // A 4 × 4 unit square of solid colour ("red", "blue" ...: Art/<colour>.png) standing on
  // its bottom middle.
  void Stone(const std::string& colour, int order, engine::Vector3 at) {
    // Writes the image and its sprite description anew on each call, then adds the object. 40
    // pixels at 10 pixels per unit make 4 units, which is 160 pixels on the screen. With the pivot
    // at the bottom middle, a stone at (-1, -2) covers x -3..1 and y -2..2.
    SolidImage("Art/" + colour + ".png", Solid(colour));
    WriteFile("Map/" + colour + ".json",
              R"({"size": [40, 40], "pixelsPerUnit": 10, "pivot": [0.5, 0], "file": "Art/)" + colour + R"(.png"})");
    engine::World::Instantiate({{"name", colour},
                                {"position", {at.x, at.y, at.z}},
                                {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Map/" + colour}, {"sortingOrder", order}}}}});
  }
  // Any name not listed gives green, so a misspelt colour does not fail here; it shows up as a
  // wrong pixel in the test that used it.
  static Rgb Solid(const std::string& colour) {
    if (colour == "red") return {200, 40, 30};
    if (colour == "blue") return {40, 60, 210};
    if (colour == "white") return {255, 255, 255};
    return {30, 200, 60};
  }
  // A 40 × 40 PNG of one colour under the test's resource folder.
  void SolidImage(const std::string& path, Rgb colour, int width = 40, int height = 40) const {
    std::filesystem::create_directories((assets_.path() / path).parent_path());
    // The pixels are filled with alpha 255, so the saved picture is opaque throughout; tests that
    // need a hole or a second colour load the file again and paint over part of it.
    Surface image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                                                   static_cast<Uint8>(colour.b), 255));
    IMG_SavePNG(image.get(), (assets_.path() / path).c_str());
  }
  void WriteFile(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((assets_.path() / path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before a later Draw reads it. An existing file is truncated, which lets tests replace a
    // good image with a broken one.
    std::ofstream(assets_.path() / path) << text;
  }

  void Draw() { frames_->Draw(kWidth, kHeight); }

  // The pixel at a world point on the plane the camera looks at.
  Rgb AtWorld(float x, float y) const {
    // The world's y points up and the surface's rows run down, hence the minus. The point (0.6,
    // -0.6) becomes 100 + 24 = 124 across and 200 + 24 = 224 down. Points outside the visible
    // world give indexes outside the surface, which At does not check.
    return At(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit), static_cast<int>(kHeight / 2 - y * kPixelsPerUnit));
  }
  Rgb At(int x, int y) const {
    // Rows are stepped by the surface's pitch, counted in 4-byte pixels, because SDL may pad a row
    // beyond its visible width. x must be within 0..199 and y within 0..399.
    const Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // The smallest rectangle holding every pixel `ink` accepts; width 0 when none does.
  template <typename Ink>
  engine::Rect InkBounds(Ink ink) const {
    // The bounds start inside out, so the first accepted pixel sets all four. x1 still at -1
    // afterwards means no pixel was accepted. Both ends are inclusive, hence the + 1 in the
    // result: a single pixel at x = 7 gives x 7 and width 1.
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (ink(At(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
  }
  // Allows 2 steps of difference in each channel, for rounding in tinting, blending and scaling.
  // The colours in Solid lie much further apart, so no two of them can be confused.
  static bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

  TempDir assets_;
  std::filesystem::path previousRoot_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<TextMeasure> measure_;
  std::unique_ptr<FrameRenderer> frames_;
};

TEST_F(FrameRendererTest, WorldDrawingsAreDrawnBySortingOrderThenNearestLast) {
  struct Case {
    const char* what;
    int orderA;
    float zA;
    int orderB;
    float zB;
    // An empty string selects the branch that expects neither colour, and keeps "" from reaching
    // Solid, which would answer with green.
    const char* onTop;  // at the point where the two overlap; "" for neither
  } cases[] = {
      {"on one order the nearer is drawn over the farther", 0, 0, 0, 5, "red"},
      {"a higher order is drawn over a nearer lower one", 0, 0, 3, 5, "blue"},
      {"behind the camera nothing is drawn", 0, -20, 0, -20, ""},
  };
  for (const Case& c : cases) {
    NewScene();
    // "red" comes first in the scene, so the scene's own order would put "blue" on top.
    Stone("red", c.orderA, {-1, -2, c.zA});
    // Red covers x -3..1 and y -2..2, blue x -1..3 and y -1..3, so they share x -1..1 and y -1..2.
    // The sample at (0.6, -0.6) lies in that part, where only the drawing order decides the
    // colour. The camera is at z = -10: a stone at z = 0 is 10 units away, one at z = 5 is 15
    // away, and one at z = -20 is behind it.
    Stone("blue", c.orderB, {1, -1, c.zB});
    Draw();
    const Rgb seen = AtWorld(0.6f, -0.6f);
    if (*c.onTop)
      EXPECT_TRUE(Near(seen, Solid(c.onTop))) << c.what << ": " << seen.r << "," << seen.g << "," << seen.b;
    else
      EXPECT_FALSE(Near(seen, Solid("red")) || Near(seen, Solid("blue"))) << c.what;
  }
}

// A large picture in four quarters, larger than the screen, as a room's shell is drawn:
// every row changes colour at the same column and every column at the same row, in every
// part of the screen (the software renderer's triangles once sampled wrong texels here, a
// thin cut along their diagonal); mirrored, the quarters swap sides.
// The first frame reads its images side by side; one that cannot be decoded among them
// is reported once and drawn as its placeholder, frame after frame, beside the others.
TEST_F(FrameRendererTest, AnUnreadableImageAmongOthersIsReportedOnceAndTheOthersAreDrawn) {
  // The stones stand side by side without touching: red covers x -4.5..-0.5 and blue 0.5..4.5,
  // both y -4..0. The samples at (-1, -2) and (1, -2) therefore see one stone each.
  Stone("red", 0, {-2.5f, -4, 0});
  Stone("blue", 0, {2.5f, -4, 0});
  // Replaces the picture that Stone has just written. It has to come after that call and before
  // the first Draw, while the sprite description still gives a valid size and file.
  WriteFile("Art/blue.png", "not a picture");
  std::vector<std::string> errors;
  // The message is copied into a string, because a string_view may not outlive the call. The
  // lambda refers to the local vector, so the listener is removed before any ASSERT can leave the
  // test early.
  const int listener = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  Draw();
  // The second frame would add a second error if the failed read were tried and reported again.
  Draw();
  engine::Log::Unsubscribe(listener);
  EXPECT_TRUE(Near(AtWorld(-1, -2), Solid("red")));
  EXPECT_FALSE(Near(AtWorld(1, -2), Solid("blue")));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot draw \"Art/blue.png\""), std::string::npos) << errors[0];
}

TEST_F(FrameRendererTest, ALargePictureIsDrawnInOnePieceWithoutACutAlongItsDiagonal) {
  constexpr int kSide = 1024;
  std::filesystem::create_directories(assets_.path() / "Art");
  Surface image(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
  const int half = kSide / 2;
  const struct {
    // The quarters are listed as top left, top right, bottom left and bottom right, since an
    // image's rows run downwards.
    SDL_Rect at;
    Rgb colour;
  } quarters[] = {{{0, 0, half, half}, Solid("red")}, {{half, 0, half, half}, Solid("blue")},
                  {{0, half, half, half}, Solid("green")}, {{half, half, half, half}, Solid("white")}};
  for (const auto& q : quarters)
    SDL_FillRect(image.get(), &q.at, SDL_MapRGBA(image->format, static_cast<Uint8>(q.colour.r),
                                                 static_cast<Uint8>(q.colour.g), static_cast<Uint8>(q.colour.b), 255));
  IMG_SavePNG(image.get(), (assets_.path() / "Art/quarters.png").c_str());
  // 50 units a side: 2000 pixels round the middle of the 200 x 400 screen.
  WriteFile("Map/quarters.json", R"({"size": [1024, 1024], "pixelsPerUnit": 20.48, "pivot": [0.5, 0.5], "file": "Art/quarters.png"})");
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
    NewScene();
    engine::World::Instantiate({{"name", "Quarters"},
                                {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Map/quarters"}, {"flipX", mirrored}}}}});
    Draw();
    // The quarters meet at the world's origin, which is screen pixel (100, 200), so each corner of
    // the screen lies in a different quarter. flipX swaps left and right only: the top left turns
    // from red to blue and the bottom right from white to green.
    EXPECT_TRUE(Near(At(10, 10), Solid(mirrored ? "blue" : "red")));
    EXPECT_TRUE(Near(At(kWidth - 10, kHeight - 10), Solid(mirrored ? "green" : "white")));
    // Each row is scanned for the first pixel that differs from its leftmost one, and each column
    // likewise from its top. A straight edge gives the same place for every row, so the set keeps
    // one value. A single stray pixel adds another, and a picture with no edge at all would give
    // 200 or 400, which the last two checks refuse.
    std::set<int> rowsSplitAt, columnsSplitAt;
    for (int y = 0; y < kHeight; ++y) {
      int x = 0;
      while (x < kWidth && Near(At(x, y), At(0, y))) ++x;
      rowsSplitAt.insert(x);
    }
    for (int x = 0; x < kWidth; ++x) {
      int y = 0;
      while (y < kHeight && Near(At(x, y), At(x, 0))) ++y;
      columnsSplitAt.insert(y);
    }
    // Asserted rather than expected because the checks below read the set's first element as the
    // one place where everything splits.
    ASSERT_EQ(rowsSplitAt.size(), 1u) << "rows split at " << testing::PrintToString(rowsSplitAt);
    ASSERT_EQ(columnsSplitAt.size(), 1u) << "columns split at " << testing::PrintToString(columnsSplitAt);
    EXPECT_NEAR(*rowsSplitAt.begin(), kWidth / 2, 1);
    EXPECT_NEAR(*columnsSplitAt.begin(), kHeight / 2, 1);
  }
}

TEST_F(FrameRendererTest, AFigureIsDrawnFromItsPartsInItsColours) {
  // A 2-unit robe standing on the feet and a head on a neck bone 2 units up, both cut
  // from one white image and tinted by the figure's colours.
  SolidImage("Art/white.png", Solid("white"));
  WriteFile("Bodies/person.json", R"({"pixelsPerUnit": 20, "size": [40, 80],
    "bones": [{"name": "root"}, {"name": "neck", "parent": "root", "at": [0, 40]}],
    "views": {"front": ["robe", "head"]},
    "animations": {"actor_idle": {}, "actor_walk": {"bones": {"neck": {"offset": [[0, 20, 0]]}}}}})");
  WriteFile("Skeletons/monk.json", R"({"animations": {"actor_idle": 1, "actor_walk": 1}, "body": "Bodies/person",
    "colors": {"robe": "#C98A3E", "skin": "#3C64D2"},
    "parts": {"robe": {"bone": "root", "sprite": "Art/white", "pivot": [20, 40], "tint": "robe"},
              "head": {"bone": "neck", "sprite": "Art/white", "pivot": [20, 40], "tint": "skin"}}})");
  // At 20 pixels per unit each 40 pixel part is 2 units across. With the root at y = -3 the robe
  // covers y -3..-1, and the neck, 40 pixels up, puts the head at y -1..1; both cover x -1..1.
  // Multiplying white by a tint gives the tint itself, so #C98A3E is read back as 201, 138, 62.
  engine::World::Instantiate({{"name", "Monk"},
                              {"position", {0, -3, 0}},
                              {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "monk"}, {"animation", "actor_idle"}}}}});
  Draw();
  const Rgb robe{201, 138, 62}, head{60, 100, 210};
  EXPECT_TRUE(Near(AtWorld(-0.5f, -2.5f), robe)) << "the robe";
  EXPECT_TRUE(Near(AtWorld(-0.5f, 0.5f), head)) << "the head";
  EXPECT_FALSE(Near(AtWorld(1.5f, 0.5f), head));

  // The walk's offset of 20 pixels is 1 unit, which moves the head from x -1..1 to x 0..2. The
  // point at 1.5 gains the head and the one at -0.5 loses it, while the robe hangs on the root and
  // keeps its place. The same figure is reused, so this also covers switching animation between
  // two frames.
  engine::World::Find("Monk")->GetComponent<engine::SkeletonAnimation>()->SetAnimation(0, "actor_walk", true);
  Draw();
  EXPECT_TRUE(Near(AtWorld(1.5f, 0.5f), head)) << "the neck's offset carries the head right";
  EXPECT_FALSE(Near(AtWorld(-0.5f, 0.5f), head));
  EXPECT_TRUE(Near(AtWorld(-0.5f, -2.5f), robe)) << "the robe stays";
}

TEST_F(FrameRendererTest, ASlicedImageKeepsItsBorderWhileItsMiddleStretches) {
  // A 40 × 40 frame: a red border 10 pixels wide round a green middle.
  SolidImage("Art/frame.png", Solid("red"));
  {
    // Loading the saved file back is a short way to paint a second colour into it. The inner block
    // frees the surface as soon as the new picture is saved.
    Surface image(IMG_Load((assets_.path() / "Art/frame.png").c_str()));
    const SDL_Rect middle{10, 10, 20, 20};
    SDL_FillRect(image.get(), &middle, SDL_MapRGB(image->format, 30, 200, 60));
    IMG_SavePNG(image.get(), (assets_.path() / "Art/frame.png").c_str());
  }
  WriteFile("UI/frame.json", R"({"size": [40, 40], "file": "Art/frame.png", "border": [10, 10, 10, 10]})");
  for (const char* type : {"Sliced", "Simple"}) {
    NewScene();
    // A canvas without a scaler: one unit is one pixel; the image spans x 20..180.
    engine::World::Instantiate(nlohmann::json::parse(std::string(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Frame", "components": [{"type": "RectTransform", "sizeDelta": [160, 100]},
                                                   {"type": "Image", "sprite": "UI/frame", "imageType": ")") + type + R"("}]}]})"));
    Draw();
    const bool sliced = std::string(type) == "Sliced";
    EXPECT_TRUE(Near(At(25, 200), Solid("red"))) << type << ": the border";
    // The point tells the two types apart. Sliced keeps the border 10 pixels wide, so it ends at x
    // = 30 and 35 is green. Simple stretches 40 pixels to 160, which makes the border 40 pixels
    // wide, so it ends at x = 60 and 35 is still red.
    EXPECT_EQ(Near(At(35, 200), Solid("green")), sliced) << type << ": 15 pixels in";
    EXPECT_TRUE(Near(At(100, 200), Solid("green"))) << type << ": the middle";
  }
}

TEST_F(FrameRendererTest, ATiledImageRepeatsItsSpriteAtItsOwnSize) {
  // 40 × 40: red on the left half, green on the right.
  SolidImage("Art/halves.png", Solid("red"));
  {
    Surface image(IMG_Load((assets_.path() / "Art/halves.png").c_str()));
    const SDL_Rect right{20, 0, 20, 40};
    SDL_FillRect(image.get(), &right, SDL_MapRGB(image->format, 30, 200, 60));
    IMG_SavePNG(image.get(), (assets_.path() / "Art/halves.png").c_str());
  }
  WriteFile("UI/halves.json", R"({"size": [40, 40], "file": "Art/halves.png"})");
  for (const char* type : {"Tiled", "Simple"}) {
    NewScene();
    // 140 units wide from x = 30: tiles at 30, 70, 110 and a half one at 150.
    engine::World::Instantiate(nlohmann::json::parse(std::string(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Strip", "components": [{"type": "RectTransform", "sizeDelta": [140, 40]},
                                                   {"type": "Image", "sprite": "UI/halves", "imageType": ")") + type + R"("}]}]})"));
    Draw();
    const bool tiled = std::string(type) == "Tiled";
    EXPECT_TRUE(Near(At(35, 200), Solid("red"))) << type;
    // Simple stretches the sprite 3.5 times, giving red for x 30..100 and green for 100..170.
    // Tiled changes colour every 20 pixels: 50..70 is green, 110..130 red, and of the tile at 150
    // only the red half fits before 170. The points at 55, 120 and 160 thus give opposite answers
    // for the two types.
    EXPECT_EQ(Near(At(55, 200), Solid("green")), tiled) << type << ": the first tile's right half";
    EXPECT_EQ(Near(At(120, 200), Solid("red")), tiled) << type << ": the third tile's left half";
    EXPECT_TRUE(Near(At(160, 200), tiled ? Solid("red") : Solid("green"))) << type << ": the last, cut-off tile";
  }
}

TEST_F(FrameRendererTest, TheOverlayDimsAllButItsHoleFadingInOverItsSoftEdge) {
  engine::World::Instantiate(nlohmann::json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "Page", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image"}]},
                 {"name": "Mask", "components": [{"type": "RectTransform", "stretch": true},
                                                 {"type": "Image", "color": "#000000CC",
                                                  "material": {"shader": "UI/Guide/CircleGuide", "_Center": [0, 0],
                                                               "_Slider": 40, "_Feather": 30}}]}]})"));
  Draw();
  // The hole's centre is the screen's (100, 200); the page is white, dimmed to 51.
  const auto grey = [&](int dx) { return At(100 + dx, 200).r; };
  EXPECT_EQ(grey(0), 255);
  EXPECT_EQ(grey(38), 255);
  // The fade runs from 40 to 40 + 30 = 70 pixels from the centre. At 43 it is a tenth of the way;
  // if it were linear, 8 percent would be taken off, leaving about 235. At 55 it is halfway, about
  // 153. The bounds are loose, so the exact curve of the fade is left open.
  EXPECT_GT(grey(43), 200) << "just past the edge the overlay has barely begun";
  EXPECT_LT(grey(55), 200);
  EXPECT_GT(grey(55), 80);
  EXPECT_NEAR(grey(75), 51, 3) << "past the soft edge, the overlay's full colour";
  EXPECT_NEAR(At(5, 5).r, 51, 3);
}

TEST_F(FrameRendererTest, APictureOverTheWholeWindowHidesWhatIsUnderItOnlyWhereNothingShowsThrough) {
  // 40 × 40 art: all white; white with a clear middle (10..30 each way).
  SolidImage("Art/white.png", Solid("white"));
  WriteFile("UI/white.json", R"({"size": [40, 40], "file": "Art/white.png"})");
  SolidImage("Art/clear_middle.png", Solid("white"));
  {
    Surface image(IMG_Load((assets_.path() / "Art/clear_middle.png").c_str()));
    const SDL_Rect middle{10, 10, 20, 20};
    // SDL_FillRect stores the value as it is, without blending, so an alpha of 0 makes the middle
    // transparent instead of leaving the white there.
    SDL_FillRect(image.get(), &middle, SDL_MapRGBA(image->format, 0, 0, 0, 0));
    IMG_SavePNG(image.get(), (assets_.path() / "Art/clear_middle.png").c_str());
  }
  WriteFile("UI/clear_middle.json", R"({"size": [40, 40], "file": "Art/clear_middle.png"})");
  struct Case {
    const char* what;
    const char* picture;  // the RectTransform and Image of the picture over the map
    bool masked;          // inside a mask 300 pixels tall
    int x, y;             // a screen pixel where the map is (a red stone across the lower 160 rows)
    bool mapShows;
  };
  // The sample points follow from the layouts. The clear middle stretched to 200 × 400 covers rows
  // 100..300, so row 290 sees through it. A height of 380 covers rows 10..390 and leaves 395 bare.
  // Square art that keeps its aspect is 200 × 200 and covers rows 100..300. The mask covers rows
  // 50..350. The rows at 390 and 395 are therefore outside the picture.
  const Case cases[] = {
      {"in opaque colour", R"({"type": "RectTransform", "stretch": true}, {"type": "Image"})", false, 100, 300, false},
      {"from an opaque file", R"({"type": "RectTransform", "stretch": true}, {"type": "Image", "sprite": "UI/white"})",
       false, 100, 300, false},
      {"half transparent", R"({"type": "RectTransform", "stretch": true}, {"type": "Image", "color": "#FFFFFF80"})", false,
       100, 300, true},
      {"from a file with a clear middle",
       R"({"type": "RectTransform", "stretch": true}, {"type": "Image", "sprite": "UI/clear_middle"})", false, 100, 290,
       true},
      {"ten rows short of the window", R"({"type": "RectTransform", "sizeDelta": [200, 380]}, {"type": "Image"})", false,
       100, 395, true},
      {"keeping the aspect of square art",
       R"({"type": "RectTransform", "stretch": true}, {"type": "Image", "sprite": "UI/white", "preserveAspect": true})",
       false, 100, 390, true},
      {"inside a mask", R"({"type": "RectTransform", "stretch": true}, {"type": "Image"})", true, 100, 390, true},
  };
  for (const Case& c : cases) {
    NewScene();
    // Standing at y = -5 with a height of 4 units, the stone covers x 20..180 and rows 240..400,
    // so every sample point lies on it.
    Stone("red", 0, {0, -5, 0});
    const std::string picture = std::string(R"({"name": "Picture", "components": [)") + c.picture + "]}";
    const std::string over = c.masked ? R"({"name": "Window", "components": [{"type": "RectTransform", "sizeDelta": [200, 300]},
                                           {"type": "Image"}, {"type": "Mask", "showMaskGraphic": false}],
                                         "children": [)" + picture + "]}"
                                      : picture;
    // A canvas without a scaler (a unit is a pixel) with a green mark over the picture.
    engine::World::Instantiate(nlohmann::json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                                                     over + R"(, {"name": "Mark", "components": [
                                                     {"type": "RectTransform", "sizeDelta": [20, 20]},
                                                     {"type": "Image", "color": "#1EC83C"}]}]})"));
    Draw();
    const Rgb seen = At(c.x, c.y);
    // One test serves both bare and tinted map. Bare red is 200 against 40. Seen through white at
    // alpha 80, about one half, it becomes roughly 228 against 148, still more than 40 apart.
    // White alone has equal channels and fails.
    EXPECT_EQ(seen.r > seen.g + 40, c.mapShows) << c.what << ": red, or white tinged with it, where the map shows";
    EXPECT_TRUE(Near(At(100, 200), Solid("green"))) << c.what << ": what is over the picture";
  }
}

TEST_F(FrameRendererTest, UnderAPictureOverTheWholeWindowTheMapIsNotEvenRead) {
  Stone("red", 0, {0, -4, 0});
  // A file that cannot be decoded makes reading it observable: the attempt shows up as an error in
  // the log.
  WriteFile("Art/red.png", "not a picture");
  engine::GameObject* canvas = engine::World::Instantiate(nlohmann::json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "Loading", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image"}]}]})"));
  std::vector<std::string> errors;
  const int listener = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  Draw();
  // Deactivating the canvas leaves the stone and the rest of the world as they were, so the next
  // Draw differs from the previous one only in having nothing over the map.
  canvas->SetActive(false);
  Draw();
  engine::Log::Unsubscribe(listener);
  ASSERT_EQ(errors.size(), 1u) << "read once the picture is gone";
  EXPECT_NE(errors[0].find("Art/red.png"), std::string::npos) << errors[0];
}

TEST_F(FrameRendererTest, AWorldTextStandsAtItsPositionAtItsCharacterSize) {
  engine::World::Instantiate({{"name", "Label"},
                              {"position", {0, 3, 0}},
                              {"components",
                               {{{"type", "WorldText"}, {"text", "寺"}, {"fontSize", 32}, {"characterSize", 0.05},
                                 {"color", "#FF0000"}}}}});
  Draw();
  // 32 × 0.05 units tall, centred on (0, 3): ink in that square, none well outside it.
  const auto redIn = [&](float x0, float y0, float x1, float y1) {
    int red = 0;
    for (float y = y0; y < y1; y += 1 / kPixelsPerUnit)
      for (float x = x0; x < x1; x += 1 / kPixelsPerUnit) red += AtWorld(x, y).r > 200 && AtWorld(x, y).g < 60;
    return red;
  };
  EXPECT_GT(redIn(-0.8f, 2.2f, 0.8f, 3.8f), 100);
  EXPECT_EQ(redIn(-2.5f, 0, -1, 2) + redIn(1, 4, 2.5f, 4.9f), 0);
}

TEST_F(FrameRendererTest, AMaskClipsWhatIsBelowIt) {
  // A 1080 × 1920 canvas on a 200 × 400 screen: a 540 × 480 window in the middle, its
  // red content twice as large as the window.
  engine::World::Instantiate(nlohmann::json::parse(R"({
    "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "match": 0}],
    "children": [{"name": "Window",
                  "components": [{"type": "RectTransform", "sizeDelta": [540, 480]}, {"type": "Image"},
                                 {"type": "Mask", "showMaskGraphic": false}],
                  "children": [{"name": "Content",
                                "components": [{"type": "RectTransform", "sizeDelta": [1080, 960]},
                                               {"type": "Image", "color": "#FF0000"}]}]}]})"));
  Draw();
  // With match 0 the canvas is scaled by width alone, 200 / 1080, so the 540 × 480 window becomes
  // 100 × 89 pixels. The content is 200 × 178 pixels and would cover rows 111..289, so the four
  // points just outside the window would be red if nothing clipped it.
  const auto red = [&](int x, int y) { return At(x, y).r == 255 && At(x, y).g == 0; };
  // The window spans x 50..150 and y 155..245 on the screen.
  EXPECT_TRUE(red(52, 158) && red(147, 242) && red(100, 200)) << "inside the window";
  EXPECT_FALSE(red(47, 200) || red(153, 200) || red(100, 152) || red(100, 248)) << "outside it";
}

TEST_F(FrameRendererTest, ATextAsWideAsItsPreferredWidthStaysOnOneLine) {
  // With real font metrics installed, preferredWidth comes from the same text measure that the
  // frame renderer draws with.
  engine::FontMetrics::Install(std::make_shared<TtfFontMetrics>(*measure_));
  for (const char* line : {"Chào mừng đến chùa, mời vào", "ยินดีต้อนรับสู่วัด", "欢迎来到寺庙，请进"}) {
    NewScene();
    auto* canvas = engine::World::Instantiate(nlohmann::json::parse(R"({
      "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "match": 0}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [100, 600]},
                                                    {"type": "Text", "fontSize": 80, "alignment": "UpperLeft"}]}]})"));
    auto* text = canvas->Find("Label")->GetComponent<engine::Text>();
    text->setText(line);
    // The label is given exactly the width it asks for, with no slack. That width is in canvas
    // units at size 80 and is then drawn at 200 / 1080 of it, so any disagreement between
    // measuring and drawing would push the last word onto a second line.
    text->rectTransform().setSizeDelta({text->preferredWidth(), 600});
    Draw();
    // The label spans rows 145 to 255; its first line takes the top 30 rows of it.
    int inkBelow = 0, inkAbove = 0;
    for (int y = 145; y < 256; ++y)
      for (int x = 0; x < kWidth; ++x) (y < 175 ? inkAbove : inkBelow) += At(x, y).r > 128;
    // Without this check a blank screen would pass as a label that stayed on one line.
    EXPECT_GT(inkAbove, 50) << line;
    EXPECT_EQ(inkBelow, 0) << line << " broke onto a second line";
  }
  // The metrics are built on measure_, which TearDown destroys, so they are taken out first. The
  // loop uses only EXPECT, so a failed check still reaches this line.
  engine::FontMetrics::Install(nullptr);
}

TEST_F(FrameRendererTest, TheStandInVideoIsDrawnOverTheGameAndTakesItsClicks) {
  auto library = std::make_unique<DesktopNativeLibrary>(DesktopNativeLibrary::Options{});
  // The reference is taken before the library is handed over. Moving a unique_ptr leaves the
  // object where it is, so the reference stays valid while the platform holds the library.
  DesktopStandInVideo& video = library->video();
  NativePlatform::Install(std::move(library));
  video.Show("test");
  Draw();
  const auto& layout = DesktopStandInVideo::layout();
  // The video's layout is given on a 1080 × 1920 reference screen, and each axis is scaled on its
  // own: (540, 960) becomes (100, 200). The extra 30 used below is about 5 pixels across and 6
  // down, just inside a button's edge.
  const auto window = [](float refX, float refY) {
    return std::make_pair(static_cast<int>(refX * kWidth / 1080), static_cast<int>(refY * kHeight / 1920));
  };
  const auto [wx, wy] = window(layout.watchButton.x + 30, layout.watchButton.y + layout.watchButton.height / 2);
  const Rgb watch = At(wx, wy);
  EXPECT_GT(watch.g, watch.r + 40) << "the green \"watch to the end\" button";

  engine::Input::Reset();
  DesktopInput input;
  const auto [cx, cy] = window(layout.closeButton.x + 30, layout.closeButton.y + 30);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = cx;
  press.button.y = cy;
  input.Handle(press, kWidth, kHeight);
  // A copy of the press with only the type changed, so both halves of the click land on the same
  // pixel.
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  input.Handle(release, kWidth, kHeight);
  // Events are handed over first and the frame begun afterwards; the engine's answers about
  // touches and buttons are then read between BeginFrame and EndFrame.
  engine::Input::BeginFrame();
  EXPECT_FALSE(video.visible()) << "\"close\" closed the video";
  EXPECT_EQ(engine::Input::touches().size(), 0u) << "the game never saw the click";
  engine::Input::EndFrame();

  input.Handle(press, kWidth, kHeight);  // with the video gone the game gets the press
  engine::Input::BeginFrame();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  // SDL counts rows from the top while the engine's mouse position counts from the bottom, hence
  // kHeight - cy.
  EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector2{static_cast<float>(cx), static_cast<float>(kHeight - cy)}));
  engine::Input::EndFrame();
  // The second press was never released, and input state is global, so without this reset a later
  // test could find the button still held.
  engine::Input::Reset();
}

TEST_F(FrameRendererTest, ALabelIsDrawnInItsColourCentredInItsRectangleOverTheInterface) {
  // A white panel over the whole screen, which the label must cover.
  engine::World::Instantiate(nlohmann::json::parse(R"({
    "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "match": 0}],
    "children": [{"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                                                  {"type": "Image"}]}]})"));
  const engine::Rect box{20, 100, 160, 80};  // pixels, origin top left
  engine::ImmediateGui::Label(box, "TEMPLE",
                              {.color = engine::Color::Red(), .alignment = engine::TextAnchor::MiddleCenter,
                               .fontSize = 24});
  Draw();
  // Pixels that are mostly red count as ink; the white panel fails on green and blue. At a glyph's
  // soft edge red over white leaves 255 × (1 - coverage) of green, so a pixel counts from about 61
  // percent coverage and the bounds may sit slightly inside the true outline.
  const engine::Rect ink = InkBounds([](Rgb c) { return c.r > 200 && c.g < 100 && c.b < 100; });
  ASSERT_GT(ink.width, 0) << "no red label";
  EXPECT_GE(ink.x, box.x);
  EXPECT_GE(ink.y, box.y);
  EXPECT_LE(ink.x + ink.width, box.x + box.width);
  EXPECT_LE(ink.y + ink.height, box.y + box.height);
  // The slack of 3 and 4 pixels allows for the letters' own side spacing and for the room a font
  // keeps above and below capitals.
  EXPECT_NEAR(ink.center().x, box.center().x, 3);
  EXPECT_NEAR(ink.center().y, box.center().y, 4);
  EXPECT_GT(ink.height, 10) << "drawn at its font size";
  EXPECT_LT(ink.height, 30) << "drawn at its font size";
}

TEST_F(FrameRendererTest, LabelsWithoutARectangleStackFromTheTopLeft) {
  const auto light = [](Rgb c) { return c.r > 128; };
  engine::ImmediateGui::LayoutLabel("first");
  Draw();
  const engine::Rect first = InkBounds(light);
  ASSERT_GT(first.width, 0) << "no label";
  EXPECT_LT(first.x, 4);
  EXPECT_LT(first.y, 8);

  // "first" is not submitted again: labels stay until ImmediateGui::Clear, so this frame is
  // expected to show both. Were the first gone, the second would take its place at the top and the
  // ink would not reach more than 8 pixels further down.
  engine::ImmediateGui::LayoutLabel("second");
  Draw();
  const engine::Rect both = InkBounds(light);
  EXPECT_LT(both.x, 4);
  EXPECT_GT(both.y + both.height, first.y + first.height + 8) << "the second label is below the first";
}

}  // namespace
}  // namespace temple::desktop
