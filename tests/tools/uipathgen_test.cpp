// The typed paths made of the interface templates: names C++ can spell, the part of a
// class's trees that every object carrying it shares, and the constants written for it.
#include <gtest/gtest.h>

#include <string>

#include "tools/uipathgen/path_emitter.h"
#include "tools/uipathgen/template_tree.h"

namespace {

using uipathgen::TreeNode;

// The rows cover one rule each: characters C++ cannot spell become underscores, a leading digit
// gets an underscore in front, and a keyword gets one behind.
TEST(UiPathNames, EveryNodeNameBecomesAnIdentifierItsScopeAccepts) {
  struct Case {
    const char* name;
    const char* parent;
    const char* identifier;
  } cases[] = {
      {"Text_Title", "Offset", "Text_Title"},
      {"Scroll View", "Offset", "Scroll_View"},
      {"0", "heads", "_0"},
      {"default", "Offset", "default_"},
      {"Title", "Title", "Title_"},  // a member may not share its class's name
      {"btn-ok", "", "btn_ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(uipathgen::Identifier(c.name, c.parent), c.identifier) << c.name;
}

TEST(UiPathTrees, AClassOnSeveralNodesKeepsOnlyWhatAllOfThemHave) {
  // Badge is the second child here and the first in the other tree, and the roots have different
  // names. Children are therefore matched by name, not by position, and the roots are paired
  // whatever they are called.
  const TreeNode first{"Item", {"RectTransform", "ItemClone"},
                       {{"Icon", {"RectTransform", "Image"}, {}}, {"Badge", {"RectTransform", "Image"}, {{"Text_Num", {"Text"}, {}}}}}};
  const TreeNode second{"Cell", {"RectTransform", "ItemClone", "Button"},
                        {{"Badge", {"RectTransform"}, {{"Text_Num", {"Text"}, {}}}}, {"Cur", {"Image"}, {}}}};
  const TreeNode common = uipathgen::Common({first, second});
  // Button is only on the second root, so it drops out.
  EXPECT_EQ(common.components, (std::vector<std::string>{"RectTransform", "ItemClone"}));
  ASSERT_EQ(common.children.size(), 1u) << "Icon and Cur are each missing from one of them";
  EXPECT_EQ(common.children[0].name, "Badge");
  // The rule holds at each level: Image goes because the second Badge lacks it, while Text_Num
  // below stays.
  EXPECT_EQ(common.children[0].components, (std::vector<std::string>{"RectTransform"}));
  ASSERT_EQ(common.children[0].children.size(), 1u);
  EXPECT_EQ(common.children[0].children[0].name, "Text_Num");
}

TEST(UiPathHeaders, EachNodeIsAConstantOfItsComponentsNestedAsTheTreeIs) {
  const TreeNode tree{"Hud_room12Save", {"RectTransform", "HudRoom12Save"},
                      {{"ok", {"RectTransform"}, {{"btn_ok", {"RectTransform", "Button"}, {}}}}}};
  // The map leads from a component's name in the template to its C++ type, with its namespace
  // where it has one.
  const std::map<std::string, std::string> classes = {
      {"RectTransform", "engine::RectTransform"}, {"Button", "engine::Button"}, {"HudRoom12Save", "HudRoom12Save"}};
  const std::string header = uipathgen::EmitHeader("HudRoom12Save", tree, classes);
  EXPECT_NE(header.find("namespace engine { class Button; }"), std::string::npos) << header;
  // The struct and the constant may both be called ok, because C++ lets a variable share a scope
  // with a struct of its name. The paths start below the root, so the root's own name is not in
  // "ok/btn_ok"; the first text is the class.
  EXPECT_NE(header.find("namespace ui_paths::HudRoom12Save {\nstruct ok {\n"
                        "  static constexpr ::ui_paths::Node<::engine::RectTransform, ::engine::Button> btn_ok{"
                        "\"HudRoom12Save\", \"ok/btn_ok\", {}};\n};\n"
                        "inline constexpr ::ui_paths::Node<::engine::RectTransform> ok{\"HudRoom12Save\", \"ok\", {}};\n"),
            std::string::npos)
      << header;
}

TEST(UiPathHeaders, ATypeNoRegistrationDeclaresIsRefused) {
  // The root has no components, so Widget on the child is the only type to look up, and the empty
  // map does not know it.
  const TreeNode tree{"Panel", {}, {{"Thing", {"Widget"}, {}}}};
  EXPECT_THROW(uipathgen::EmitHeader("Panel", tree, {}), std::runtime_error);
}

}  // namespace
