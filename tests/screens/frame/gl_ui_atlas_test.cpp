#include <gtest/gtest.h>

#include <string>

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

  EXPECT_TRUE(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Game, "4001")->missing) << "item icons are not interface art";
}
