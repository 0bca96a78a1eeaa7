/*
 * Checks what a copy of an interface object takes from the live original and what it takes from
 * the template the original was built from. The tests build objects through the fixture, copy or
 * instantiate them, and compare the result or the messages logged on the way.
 */
#include <gtest/gtest.h>

#include "engine/ui/object_templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using engine::ObjectTemplates;
using engine::RectTransform;
using engine::Vector2;

TEST_F(UiTest, ACloneIsBuiltAsTheOriginalStandsUnderItsNewParent) {
  auto* canvas = MakeCanvas({Node("List", {{{"type", "RectTransform"}, {"sizeDelta", {600, 800}}}}),
                             Node("Item",
                                  {{{"type", "RectTransform"}, {"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"anchoredPosition", {50, -50}},
                                    {"sizeDelta", {80, 80}}}},
                                  {Node("Name", {{{"type", "Text"}, {"text", "template"}}})})});
  engine::GameObject* item = canvas->Find("Item");
  // From here the live item differs from its template, so the checks below can tell which of the
  // two the copy followed: the position (60, -70) comes from the object, the text "template" from
  // the file.
  item->SetActive(false);
  RectTransform::Of(*item)->setAnchoredPosition({60, -70});
  item->transform().setLocalScale({2, 2, 2});
  item->Find("Name")->GetComponent<engine::Text>()->setText("changed");

  engine::GameObject* list = canvas->Find("List");
  engine::GameObject* copy = ObjectTemplates::Clone(*item, list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), list);
  EXPECT_EQ(copy->name(), "Item");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->transform().localScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(RectTransform::Of(*copy)->anchoredPosition(), (Vector2{60, -70})) << "anchored the same in the new parent";
  EXPECT_EQ(RectTransform::Of(*copy)->size(), (Vector2{80, 80}));
  EXPECT_EQ(copy->Find("Name")->GetComponent<engine::Text>()->text(), "template") << "component state comes from the file";

  // A copy must be copyable in its turn, so it has to stay tied to the template it came from.
  engine::GameObject* copyOfCopy = ObjectTemplates::Clone(*copy, list);
  ASSERT_NE(copyOfCopy, nullptr);
  EXPECT_EQ(list->childCount(), 2);
  EXPECT_NE(ObjectTemplates::Clone(*copy->Find("Name"), list), nullptr) << "every object of a template can be copied";
}

TEST_F(UiTest, ObjectsMadeInCodeCannotBeCloned) {
  engine::GameObject* plain = engine::World::CreateObject("Plain");
  EXPECT_EQ(ObjectTemplates::Clone(*plain, nullptr), nullptr);
  EXPECT_EQ(CountLogged("cannot be copied"), 1);
  EXPECT_EQ(ObjectTemplates::InstantiateResource("UI/Prefab/NoSuchPanel"), nullptr);
  // One unknown component type fails the whole object; it is not built with that component left
  // out.
  EXPECT_EQ(ObjectTemplates::Instantiate(Node("Bad", {{{"type", "NoSuchComponent"}}})), nullptr);
}
