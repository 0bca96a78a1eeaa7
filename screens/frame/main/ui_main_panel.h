#pragma once
// The main screen over the temple map: coins, incense and invitations, the buttons to every
// feature, the quick-task bar, the two timed video offers, the red dots and the targets the
// tutorial points at. Opened at start-up and kept for the whole game; hidden while a room
// is shown. Its handlers keep its texts current while it is hidden.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "screens/frame/panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIMainPanelData : public PanelData {};

class UIMainPanel : public PanelOf<UIMainPanelData> {
 public:
  // The invitations the counter counts against, whatever the table's cap says.
  static constexpr int kShownCap = 50;
  // Offer buttons stay away this long after the screen first opens.
  static constexpr float kOffersFirstHidden = 2;

  void Update() override;

  // The button ids of onFlushMainADBtn.
  enum Offer { PeopleOffer = 1, MoneyOffer = 2 };

  void FlushCounts();
  void FlushTaskRed(bool redDotOn);
  void FlushFeatureButtons();
  void FlushQuickTask();
  void FlushBegState();
  void FlushBookRed();
  void FlushOfferButton(int offer, bool closedWithoutVideo);
  void ShowOutGuide();
  void ShowOutNumAdd();
  void ShowGetTooMuchCoin();
  void PointAtRoomOne();

  const std::string& fastTaskKey() const { return fastTaskKey_; }

 protected:
  void AcceptData(std::shared_ptr<PanelData> data) override;
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  void RegisterHandlers(bool on);
  void Bind(const char* button, std::function<void()> action);
  // Opens a screen by class once that screen exists in the game.
  static void OpenScreen(const std::string& className, bool popIn);
  static bool GuideShown();
  static void Ignore() {}

  float outCD_ = 0;
  engine::Vector3 outNumAddPosTemp_{};
  std::string fastTaskKey_;
  engine::Handle<engine::Image> outFill_;
};
