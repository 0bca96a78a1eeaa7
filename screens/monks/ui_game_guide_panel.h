#pragma once
// One tutorial step: a line of the steward with a next button, or a pointer at a button
// of another screen with a pulsing hint, over a dark overlay whose hole lets only that
// button be tapped. When the step ends it opens the next step of its chain after a short
// pause, with the blocker UIGameGuideMaskPanel in between, and sets the tutorial's
// progress flags at fixed steps. Both live on the guide layer, above every screen.
#include <memory>

#include "engine/handle.h"
#include "frame/timing/timer.h"
#include "screens/frame/panel.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine
class GuideTemplate;
class RectGuideCtrl;
class TypewriterEffect;

class UIGameGuidePanelData : public PanelData {
 public:
  int guideKey = 0;
};

class UIGameGuideMaskPanelData : public PanelData {};

// The pause between two steps: one full-screen image that takes every tap.
class UIGameGuideMaskPanel : public PanelOf<UIGameGuideMaskPanelData> {};

class UIGameGuidePanel : public PanelOf<UIGameGuidePanelData> {
 public:
  // Between two steps, before the next opens.
  static constexpr float kPauseBeforeLine = 0.01f;
  static constexpr float kPauseBeforePointer = 0.4f;
  // The line cannot be dismissed, nor is it typed, this long after the step opens.
  static constexpr float kLineDelay = 0.5f;

  // Makes `img` the step's target: a tap on its button (or a change of its toggle) ends
  // the step, after the button's own work.
  void SetTargetBtn(engine::Image& img);
  // Ends the step (event 39, or the next button): the next step of the chain follows.
  void GuideEnd();
  // Forgets the next step a chain has planned: a trigger that opens a chain of its own
  // in the pause between two steps keeps its step.
  static void CancelPendingStep();

  int key() const { return key_; }
  bool canClose() const { return isCanClose; }

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  void OnNext();
  void PointAt(const GuideTemplate& row);
  void FollowCamera(int mode) const;
  static void MoveCamera(const std::string& to);
  void UnhookTarget();

  static inline Timer::Handle pendingStep_;

  engine::Handle<RectGuideCtrl> overlay_;
  int key_ = 0;
  const GuideTemplate* row_ = nullptr;
  engine::Handle<engine::Image> targetImage_;
  engine::Handle<engine::Button> targetButton_;
  engine::Handle<engine::Toggle> targetToggle_;
  int clickListener_ = 0, toggleListener_ = 0;
  bool isShowNextBtn_ = true, isShowFrame_ = true;
  bool isCanClose = false;
  bool ended_ = false;
  Timer::Handle lineDelay_;
};
