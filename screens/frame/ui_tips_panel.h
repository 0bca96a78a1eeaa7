#pragma once
// The toast: a bubble with a text that rises for 1.5 s and then closes itself. Every
// opening, the first or a repeated one, takes the text of its own data and starts the
// rise again from the bottom; the panel stays on the layer of its first opening.
#include <deque>
#include <memory>
#include <string>

#include "engine/handle.h"
#include "screens/frame/panel.h"

namespace engine {
class Text;
}

class UITipsPanelData : public PanelData {
 public:
  std::string contentString;
};

class UITipsPanel : public PanelOf<UITipsPanelData> {
 public:
  static constexpr float kRiseSeconds = 1.5f;
  static constexpr float kRiseHeight = 60;
  static constexpr size_t kShownKept = 100;

  // The texts of the last toasts shown, oldest first, for play tests.
  // Opens the toast with a text as the player reads it, on layer 0 or, for urgent
  // refusals, 6.
  static void Say(std::string text, int layer = 0);
  static const std::deque<std::string>& Shown();
  static void ClearShown();

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  engine::Handle<engine::GameObject> tips_;
  engine::Handle<engine::Text> content_;
};
