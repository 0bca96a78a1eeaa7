#pragma once
// The got-item layer: when an item is received, its icon flies from where it was got,
// down and off to one side along a curve. Icons are pooled in `GetItemParent`; the first
// child is reused only when it has landed (is inactive), else a new icon is cloned from
// `GetItemClone`, whose child "Image" shows the item's icon.
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "screens/frame/panel.h"

class UIAnimationPanelData : public PanelData {};

class UIAnimationPanel : public PanelOf<UIAnimationPanelData> {
 public:
  static constexpr float kFlightSeconds = 0.75f;

  // Event 87 onShowAnimationGetItem: an item received at a world position.
  void ShowGetItem(engine::Vector3 position, std::string itemId);

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  engine::GameObject* TakeIcon();

  engine::Handle<engine::GameObject> parent_, template_;
};
