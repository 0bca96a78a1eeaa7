#pragma once
// A developer scene for the native bridge: each child of BtnsRoot that is a button asks
// the bridge for what its name says, and the interstitial's start and close notices each
// open a message box.
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

class TestLBNative : public engine::Component {
 public:
  engine::Handle<engine::GameObject> BtnsRoot;

  void Configure(const engine::Params& params) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClick(const std::string& buttonName);
  int startHandler_ = 0;
  int closeHandler_ = 0;
  bool subscribed_ = false;
};
