/*
 * Checks where sprites come from: an atlas file, a descriptor or image of their own, or a
 * placeholder when there is neither. The fixture points the resource root at a temporary folder
 * and fills it before a test loads anything. The tests then compare sizes, shapes and references,
 * and count log lines to show that a problem is reported once and not at each request.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../temp_dir.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "ui_fixture.h"

using engine::Sprites;
using engine::SpriteAtlas;

namespace {

class SpriteFiles : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetRoot(dir_.path());
    // The folders must exist before the files are written, as an ofstream does not create them and
    // fails without a word.
    std::filesystem::create_directories(dir_.path() / "UI/Atlas");
    std::filesystem::create_directories(dir_.path() / "Sprite");
    // The first sprite gives only a name and size, so its shape has to be worked out; the second
    // sets everything itself; the third has no name and must be skipped with a message.
    Write("UI/Atlas/Game.json",
          R"({"sprites": [{"name": "btn_red_m", "size": [220, 90]},
                          {"name": "frame", "size": [64, 64], "shape": "hexagon", "color": "#102030", "file": "UI/Art/frame.png"},
                          {"size": [1, 1]}]})");
    Write("Sprite/head_3.json", R"({"size": [120, 130]})");
    // A PNG header is all the size reading needs.
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0,    0,   1,   44,  0,    0,    0,    77};
    // Only these 24 bytes are written, with no pixel data, and the size 300 by 77 is still
    // expected from them.
    std::ofstream(dir_.path() / "Sprite/farm_crop1.png", std::ios::binary).write(reinterpret_cast<const char*>(png), 24);
  }
  void TearDown() override {
    // The base class clears the sprite cache, so sprites loaded from this folder do not reach the
    // next test.
    UiTest::TearDown();
    engine::Resources::SetRoot("assets");
  }
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir_.path() / path) << text; }

  TempDir dir_;
};

}  // namespace

TEST_F(SpriteFiles, AnAtlasGivesItsSpritesAndAPlaceholderForWhatItLacks) {
  const auto atlas = SpriteAtlas::Load("UI/Atlas/Game");
  EXPECT_EQ(atlas, SpriteAtlas::Load("UI/Atlas/Game")) << "loaded once";
  // Still one message after two loads, so the second load did not read the file again.
  EXPECT_EQ(CountLogged("without a name"), 1);
  const auto button = atlas->GetSprite("btn_red_m");
  EXPECT_EQ(button->size, (engine::Vector2{220, 90}));
  EXPECT_FALSE(button->missing);
  EXPECT_EQ(button->shape, engine::SpriteShape::RoundedRectangle) << "a button looks like one";
  const auto frame = atlas->GetSprite("frame");
  EXPECT_EQ(frame->shape, engine::SpriteShape::Hexagon);
  EXPECT_EQ(frame->file, "UI/Art/frame.png");
  // Green is the middle pair of #102030: hex 20 is 32, and 32 / 255 is about 0.125.
  EXPECT_NEAR(frame->color.g, 32.0f / 255.0f, 1e-6f);

  const auto missing = atlas->GetSprite("btn_gone");
  const auto again = atlas->GetSprite("btn_gone");
  EXPECT_TRUE(missing->missing);
  // The placeholder is kept and handed out again, which is also why the message appears only once.
  EXPECT_EQ(missing, again);
  EXPECT_EQ(CountLogged("\"btn_gone\" is not in atlas"), 1) << "logged once";
  // A reference is the atlas name, a colon and the sprite name. Sprites::Find takes the same form
  // and looks for the atlas under UI/Atlas.
  EXPECT_EQ(Sprites::ReferenceOf(*missing), "Game:btn_gone");
}

TEST_F(SpriteFiles, PlaceholdersLookTheSameForTheSameName) {
  const auto a = engine::Sprite::Placeholder("icon_4001");
  const auto b = engine::Sprite::Placeholder("icon_4001");
  const auto c = engine::Sprite::Placeholder("icon_4002");
  EXPECT_EQ(a.color, b.color);
  // The colour depends on the name, so two missing icons can be told apart on the screen.
  EXPECT_NE(a.color, c.color);
  EXPECT_EQ(a.shape, engine::SpriteShape::Circle);
}

TEST_F(SpriteFiles, LooseSpritesComeFromDescriptorsImagesOrPlaceholders) {
  EXPECT_EQ(Sprites::Load("Sprite/head_3")->size, (engine::Vector2{120, 130}));
  const auto crop = Sprites::Load("Sprite/farm_crop1");
  // There is no descriptor beside this image, so the size comes from the PNG header.
  EXPECT_EQ(crop->size, (engine::Vector2{300, 77}));
  EXPECT_EQ(crop->file, "Sprite/farm_crop1.png");
  EXPECT_EQ(crop->name, "Sprite/farm_crop1");
  EXPECT_TRUE(Sprites::Load("Sprite/nothing")->missing);
  // A path that climbs out of the resource root is not looked up; the caller still gets a
  // placeholder, and the refusal is logged.
  EXPECT_TRUE(Sprites::Load("../secret")->missing);
  EXPECT_EQ(CountLogged("refused sprite path"), 1);
  EXPECT_EQ(Sprites::Find(""), nullptr);
  EXPECT_EQ(Sprites::Find("Game:btn_red_m"), SpriteAtlas::Load("UI/Atlas/Game")->GetSprite("btn_red_m"));
  EXPECT_TRUE(Sprites::Find("Nowhere:btn")->missing);
  EXPECT_EQ(CountLogged("\"UI/Atlas/Nowhere\" is missing"), 1);
}

TEST_F(SpriteFiles, AnImageTakesItsSpriteFromTheTemplateAndItsNativeSize) {
  auto* canvas = MakeCanvas({Node("Icon", {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}},
                                           {{"type", "Image"}, {"sprite", "Sprite/head_3"}, {"imageType", "Filled"}, {"fillAmount", 3}}})});
  auto* image = canvas->Find("Icon")->GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite()->name, "Sprite/head_3");
  EXPECT_EQ(image->type(), engine::ImageType::Filled);
  EXPECT_EQ(image->fillAmount(), 1) << "clamped";
  // The anchors span the whole canvas, so the size before this call follows the canvas; afterwards
  // it must be the sprite's own 120 by 130.
  image->SetNativeSize();
  EXPECT_EQ(engine::RectTransform::Of(*canvas->Find("Icon"))->size(), (engine::Vector2{120, 130}));
}
