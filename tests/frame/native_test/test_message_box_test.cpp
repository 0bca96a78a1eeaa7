/*
 * Runs message boxes end to end: Show builds a box from a JSON template on disk, hangs it under
 * the UIRoot object and adds it at the end of a shared stack, and Close takes the newest one off.
 * The fixture points the resource root at a temporary directory, and each test decides whether a
 * template exists there. The stack, the object world, the resource root and the QZNative instance
 * outlive a single test, so set-up and tear-down put them back.
 */
#include "frame/native_test/test_message_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/frame_loop.h"
#include "engine/register_engine_types.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/native_test/test_lb_native.h"
#include "frame/register_types.h"
#include "platform/bridge/qz_native.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/support/fresh_game.h"

namespace {

class MessageBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    engine::RegisterEngineTypes();
    RegisterFrameTypes();
    TestMessageBox::Reset();
    std::filesystem::create_directories(dir.path() / "UI" / "Prefabs");
    engine::Resources::SetRoot(dir.path());
    // Clearing after the root change keeps a template loaded by one test from reaching the next,
    // where it could open a box although no file exists.
    engine::Resources::ClearCache();
    root = engine::World::CreateObject("UIRoot");
  }
  void TearDown() override {
    TestMessageBox::Reset();
    FreshGame();
    engine::Resources::SetRoot(savedRoot);
    engine::Resources::ClearCache();
    QZNative::ResetInstance();
  }
  // The values of messageText and okBtn match the names of the two children, and the tests look
  // the children up by the same names, so a rename has to be made in all three places.
  void WriteTemplate() {
    std::ofstream(dir.path() / "UI" / "Prefabs" / "TestMessageBox.json") << R"({
      "name": "TestMessageBox",
      "components": [ { "type": "RectTransform" }, { "type": "TestMessageBox", "messageText": "Message", "okBtn": "OK" } ],
      "children": [
        { "name": "Message", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
        { "name": "OK", "components": [ { "type": "RectTransform" }, { "type": "Button" } ] } ] })";
  }
  static engine::Button* Ok(engine::GameObject* box) { return box->Find("OK")->GetComponent<engine::Button>(); }

  TempDir dir;
  // Initialised when the fixture object is built, before SetUp moves the root, so TearDown can
  // restore the earlier one.
  std::filesystem::path savedRoot = engine::Resources::Root();
  engine::GameObject* root = nullptr;
};

TEST_F(MessageBoxes, OkClosesTheNewestBoxWhicheverIsPressed) {
  WriteTemplate();
  TestMessageBox::Show("first", [] { TestMessageBox::Close(); });
  TestMessageBox::Show("second", [] { TestMessageBox::Close(); });
  ASSERT_EQ(TestMessageBox::uistack.size(), 2u);
  // Both pointers are taken before the press, because the stack shrinks and index 1 is gone
  // afterwards.
  engine::GameObject* first = TestMessageBox::uistack[0].get();
  engine::GameObject* second = TestMessageBox::uistack[1].get();
  EXPECT_EQ(first->parent(), root);
  EXPECT_EQ(first->Find("Message")->GetComponent<engine::Text>()->text(), "first");
  Ok(first)->Press();  // the older box's OK
  EXPECT_TRUE(second->isDestroyed());
  EXPECT_FALSE(first->isDestroyed());
  engine::FrameLoop::Step(1.0f / 60);
  ASSERT_EQ(TestMessageBox::uistack.size(), 1u);
  EXPECT_EQ(TestMessageBox::uistack[0].get(), first);
  TestMessageBox::Close();
  TestMessageBox::Close();  // none left: nothing happens
  EXPECT_TRUE(TestMessageBox::uistack.empty());
}

TEST_F(MessageBoxes, NoTemplateOpensNothing) {
  TestMessageBox::Show("lost", {});
  EXPECT_TRUE(TestMessageBox::uistack.empty());
  // Nothing half-built may stay under the root either, not just off the stack.
  EXPECT_TRUE(root->children().empty());
}

TEST_F(MessageBoxes, OnlyButtonsUnderTheRootGetListeners) {
  WriteTemplate();
  engine::GameObject* buttons = engine::World::CreateObject("Buttons");
  engine::World::CreateObject("Label", buttons);  // no button: no listener, no error
  auto* btn2 = engine::World::CreateObject("Btn2", buttons)->AddComponent<engine::Button>();
  auto* scene = engine::World::CreateObject("Scene")->AddComponent<TestLBNative>();
  // Set before the first frame step; the listener on Btn2 is expected once that step has run.
  scene->BtnsRoot = buttons->handle();
  engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(btn2->onClick.listenerCount(), 1);
  btn2->Press();  // a name that asks for nothing
  QZNative::Instance().OnInterstitialStart.Raise();
  QZNative::Instance().OnInterstitialClose.Raise();
  // One box for each of the two events; the press on Btn2 added none, or there would be three.
  ASSERT_EQ(TestMessageBox::uistack.size(), 2u);
  EXPECT_EQ(TestMessageBox::uistack[1]->Find("Message")->GetComponent<engine::Text>()->text(), "插屏停止");
  // Destroying the scene and stepping a frame must end its subscriptions, otherwise the next Raise
  // would open a third box.
  engine::World::Destroy(&scene->gameObject());
  engine::FrameLoop::Step(1.0f / 60);
  QZNative::Instance().OnInterstitialStart.Raise();  // the scene is gone: no more boxes
  EXPECT_EQ(TestMessageBox::uistack.size(), 2u);
}

}  // namespace
