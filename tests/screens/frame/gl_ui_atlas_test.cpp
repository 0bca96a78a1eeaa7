#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/world.h"
#include "panel_fixture.h"
#include "screens/frame/gl_ui_atlas.h"
#include "tables/item_template.h"
#include "tables/monk_template.h"

namespace {

bool Has(GLUIAtlas::AtlasType atlas, std::string_view name) {
  const auto sprite = GLUIAtlas::GetSprite(atlas, name);
  return sprite && !sprite->missing && sprite->name == name;
}

}  // namespace

TEST_F(PanelTest, TheAtlasesHoldEveryIconTheTablesNameAndTheOkButtons) {
  for (const ItemTemplate* row : ItemTemplate::Lis())
    EXPECT_TRUE(Has(GLUIAtlas::AtlasType::Icon, row->icon)) << "item " << row->key << " icon " << row->icon;
  for (const MonkTemplate* row : MonkTemplate::Lis())
    EXPECT_TRUE(Has(GLUIAtlas::AtlasType::Icon, row->icon)) << "monk " << row->key << " icon " << row->icon;
  EXPECT_TRUE(Has(GLUIAtlas::AtlasType::Game, "btn_red_m"));
  EXPECT_TRUE(Has(GLUIAtlas::AtlasType::Game, "btn_hui_s"));
  EXPECT_EQ(CountLogged("is not in atlas"), 0);

  EXPECT_EQ(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Game, "4001"), nullptr) << "item icons are not interface art";
}

// A name the atlas lacks gives no sprite, and an image asked to show it shows nothing (not
// the plain rectangle of an image without a sprite); the same image shows the next icon
// that exists, as a reused row does.
TEST_F(PanelTest, AnIconTheAtlasLacksShowsNothing) {
  engine::GameObject* object = engine::World::Instantiate({{"name", "Icon"}, {"components", {{{"type", "Image"}}}}});
  auto* image = object->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  const struct {
    const char* name;
    bool shown;
  } steps[] = {{"4001", true}, {"no_such_icon", false}, {"no_such_icon", false}, {"4002", true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    GLUIAtlas::ShowSprite(*image, GLUIAtlas::AtlasType::Icon, step.name, true);
    EXPECT_EQ(image->enabled(), step.shown);
    EXPECT_EQ(image->sprite() != nullptr, step.shown);
    if (step.shown) {
      EXPECT_EQ(image->sprite()->name, step.name);
    }
  }
  EXPECT_EQ(CountLogged("no_such_icon"), 1) << "told once";
}
