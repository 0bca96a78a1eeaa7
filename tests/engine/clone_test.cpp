// Copies of objects: list rows, pooled figures and coins, the templates scenes hold.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/world.h"
#include "ui/ui_fixture.h"

using engine::RectTransform;
using engine::Vector2;
using engine::World;

TEST_F(UiTest, ACloneIsBuiltAsTheOriginalStandsUnderItsNewParent) {
  auto* canvas = MakeCanvas({Node("List", {{{"type", "RectTransform"}, {"sizeDelta", {600, 800}}}}),
                             Node("Item",
                                  {{{"type", "RectTransform"}, {"anchorMin", {0, 1}}, {"anchorMax", {0, 1}}, {"anchoredPosition", {50, -50}},
                                    {"sizeDelta", {80, 80}}}},
                                  {Node("Name", {{{"type", "Text"}, {"text", "template"}}})})});
  engine::GameObject* item = canvas->Find("Item");
  // The original is changed after it was built, each value differing from its description, so the
  // checks tell where the copy took it from. Active flag, anchored position and scale follow the
  // live object; the text goes back to "template".
  item->SetActive(false);
  RectTransform::Of(*item)->setAnchoredPosition({60, -70});
  item->transform().setLocalScale({2, 2, 2});
  item->Find("Name")->GetComponent<engine::Text>()->setText("changed");

  engine::GameObject* list = canvas->Find("List");
  engine::GameObject* copy = World::Clone(*item, list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), list);
  EXPECT_EQ(copy->name(), "Item");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->transform().localScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(RectTransform::Of(*copy)->anchoredPosition(), (Vector2{60, -70})) << "anchored the same in the new parent";
  // Both anchors are the same point, so the size is sizeDelta alone and the 600 x 800 parent does
  // not stretch it.
  EXPECT_EQ(RectTransform::Of(*copy)->size(), (Vector2{80, 80}));
  EXPECT_EQ(copy->Find("Name")->GetComponent<engine::Text>()->text(), "template") << "component state comes from the file";

  // A copy must itself be usable as a template, as when a list row is made from another row.
  engine::GameObject* copyOfCopy = World::Clone(*copy, list);
  ASSERT_NE(copyOfCopy, nullptr);
  // Counted before the next clone, which puts a third child under the list.
  EXPECT_EQ(list->childCount(), 2);
  EXPECT_NE(World::Clone(*copy->Find("Name"), list), nullptr) << "every object of a template can be copied";
}

// The toggle names its references by path: "Mark" lies inside the copied object, ".." outside it.
// The first must lead to the copy's own child; the second is followed from the copy's place, which
// is under the same "Tabs", so both toggles share one group.
TEST_F(UiTest, ReferencesInsideACopyFindTheCopysOwnObjects) {
  auto* canvas = MakeCanvas({Node("Tabs", {{{"type", "RectTransform"}}, {{"type", "ToggleGroup"}}},
                                  {Node("Tab", {{{"type", "RectTransform"}}, {{"type", "Toggle"}, {"graphic", "Mark"}, {"group", ".."}}},
                                        {Node("Mark", {{{"type", "RectTransform"}}, {{"type", "Image"}}})})})});
  engine::GameObject* tab = canvas->Find("Tabs/Tab");
  engine::GameObject* copy = World::Clone(*tab, canvas->Find("Tabs"));
  ASSERT_NE(copy, nullptr);
  auto* toggle = copy->GetComponent<engine::Toggle>();
  // Compares object addresses, because the two marks have the same name.
  EXPECT_EQ(&toggle->graphic()->gameObject(), copy->Find("Mark")) << "the copy's own mark, not the original's";
  EXPECT_EQ(toggle->group(), canvas->Find("Tabs")->GetComponent<engine::ToggleGroup>());
}

// These objects were not built from a description, so the copy has to follow the live tree: its
// transform values, its children and the types of their components.
TEST_F(UiTest, ObjectsMadeInCodeAreCopiedWithTheirRegisteredComponents) {
  engine::GameObject* plain = World::CreateObject("Plain");
  plain->transform().setLocalPosition({3, 4, 0});
  plain->AddComponent<engine::RectTransform>();
  World::CreateObject("Child", plain)->AddComponent<engine::Text>();
  engine::GameObject* copy = World::Clone(*plain, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().localPosition(), (engine::Vector3{3, 4, 0}));
  EXPECT_NE(copy->GetComponent<engine::RectTransform>(), nullptr);
  ASSERT_NE(copy->Find("Child"), nullptr);
  EXPECT_NE(copy->Find("Child")->GetComponent<engine::Text>(), nullptr);
}

namespace {
// Not registered under any type name, so a copy has no way to describe it.
class Unnamed : public engine::Component {};
}  // namespace

TEST_F(UiTest, AComponentNoFileCanNameStopsTheCopy) {
  engine::GameObject* odd = World::CreateObject("Odd");
  // Placed on a child, so the refusal comes from below the object being cloned and must still stop
  // the whole copy.
  World::CreateObject("Inner", odd)->AddComponent<Unnamed>();
  EXPECT_EQ(World::Clone(*odd, nullptr), nullptr);
  // The message gives the path down to the object at fault, not just the root that was cloned.
  EXPECT_EQ(CountLogged("Odd/Inner: cannot be copied"), 1);
  // The one root left is the original "Odd".
  EXPECT_EQ(World::Roots().size(), 1u) << "nothing half-copied stays";
}
