/*
 * Touches a popup's dimmed background and checks that the hit counts as interface while the panel
 * is shown and not once it is hidden.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "panel_fixture.h"
#include "screens/frame/gl_ui_tool.h"

TEST_F(PanelTest, APanelsDimmedBackgroundIsInterfaceUnderThePointer) {
  Panels().Open<TestPopPanel>(0, Data(1));
  engine::Input::InjectTouchDown(0, {10, 10});  // far from every control but the background
  harness.Frames(1);
  EXPECT_TRUE(GLUITool::IsHitUI());

  Panels().Hide<TestPopPanel>();
  EXPECT_FALSE(GLUITool::IsHitUI()) << "a hidden panel leaves the map to the tap";
}
