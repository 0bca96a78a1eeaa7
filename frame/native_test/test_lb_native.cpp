/*
 * Wires a hand-operated scene to the native bridge in both directions. Start subscribes to the two
 * interstitial notices and gives each button under BtnsRoot a click listener, which passes the
 * button object's name to OnClick to pick the bridge call. OnDestroy undoes the bridge
 * subscriptions with the ids that Start stored.
 */
#include "frame/native_test/test_lb_native.h"

#include <string>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/button.h"
#include "frame/native_test/test_message_box.h"
#include "platform/bridge/qz_native.h"

void TestLBNative::Configure(const engine::Params& params) {
  Component::Configure(params);
  params.reference("BtnsRoot", BtnsRoot);
}

void TestLBNative::Start() {
  QZNative& bridge = QZNative::Instance();
  startHandler_ = bridge.OnInterstitialStart.Add([] { TestMessageBox::Show("开始播放插屏了", [] { TestMessageBox::Close(); }); });
  closeHandler_ = bridge.OnInterstitialClose.Add([] { TestMessageBox::Show("插屏停止", [] { TestMessageBox::Close(); }); });
  // Set before the early return below, so OnDestroy removes both handlers even when BtnsRoot is
  // empty.
  subscribed_ = true;
  engine::GameObject* root = BtnsRoot.get();
  if (root == nullptr) return;
  for (const auto& child : root->children()) {
    engine::Button* button = child->GetComponent<engine::Button>();
    if (button == nullptr) continue;
    // Handles are captured instead of pointers, so a click can test that both objects still exist.
    const engine::Handle<engine::GameObject> clicked = child->handle();
    const engine::Handle<TestLBNative> self = handle<TestLBNative>();
    button->onClick.AddListener([clicked, self] {
      if (clicked && self) self->OnClick(clicked->name());
    });
  }
}

void TestLBNative::OnDestroy() {
  // Without a completed Start the ids are still 0 and must not be passed to Remove.
  if (!subscribed_) return;
  QZNative& bridge = QZNative::Instance();
  bridge.OnInterstitialStart.Remove(startHandler_);
  bridge.OnInterstitialClose.Remove(closeHandler_);
  subscribed_ = false;
}

void TestLBNative::OnClick(const std::string& buttonName) {
  if (buttonName == "Btn1") {
    QZNative::Instance().Start("com.xxx.xxx");
  } else if (buttonName == "Btn3") {
    QZNative::Instance().ShowInterstitial(InterstitialLocation::HomeScreen);
  }
}
