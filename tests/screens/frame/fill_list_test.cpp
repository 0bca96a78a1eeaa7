/*
 * Fills a list from a row template twice, first with more entries than rows and then with fewer,
 * and checks names, contents and reuse. FillList returns how many rows it filled, and HideRowsFrom
 * takes that count to hide the surplus, so the two are called in that order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "engine/ui/text.h"
#include "panel_fixture.h"
#include "screens/frame/fill_list.h"

namespace {

struct Entry {
  std::string id;
  std::string label;
};

// Gives FillList the id that names a row. An entry with an empty id gets no row.
std::string IdOf(const Entry& e) { return e.id; }

}  // namespace

TEST_F(PanelTest, AListReusesItsRowsAndClonesTheTemplateForMore) {
  TestPlainPanel* panel = Panels().Open<TestPlainPanel>();
  engine::GameObject* content = engine::World::Instantiate(
      nlohmann::json::parse(R"({"name": "Content", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup"}]})"),
      &panel->gameObject());
  // The template is inactive, so a clone has to be switched on to be seen.
  engine::GameObject* item = engine::World::Instantiate(
      nlohmann::json::parse(R"({"name": "Item", "active": false,
        "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Text", "text": "row"}]})"),
      &panel->gameObject());
  std::vector<std::string> filled;
  auto init = [&](engine::GameObject& row, const Entry& e) {
    row.GetComponent<engine::Text>()->setText(e.label);
    filled.push_back(row.name());
  };

  // Four entries, one without an id, give three rows and no gap between them.
  EXPECT_EQ(FillList(*content, *item, std::vector<Entry>{{"11", "a"}, {"", "skipped"}, {"12", "b"}, {"13", "c"}}, IdOf, init), 3);
  EXPECT_EQ(filled, (std::vector<std::string>{"key11", "key12", "key13"}));
  ASSERT_EQ(content->childCount(), 3);
  engine::GameObject* first = content->GetChild(0);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().localScale(), (engine::Vector3{1, 1, 1}));

  EXPECT_EQ(FillList(*content, *item, std::vector<Entry>{{"20", "x"}}, IdOf, init), 1);
  HideRowsFrom(*content, 1);
  EXPECT_EQ(content->GetChild(0), first) << "rows are reused, not made again";
  EXPECT_EQ(first->name(), "key20");
  EXPECT_EQ(first->GetComponent<engine::Text>()->text(), "x");
  EXPECT_FALSE(content->GetChild(1)->activeSelf());
  // Surplus rows are hidden, not destroyed, and remain for a longer list.
  EXPECT_EQ(content->childCount(), 3);
}
