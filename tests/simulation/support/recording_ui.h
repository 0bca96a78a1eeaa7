#pragma once
// The interface the rules talk to, as a test stands it in: it records what the rules asked
// to show and answers their questions from what the test set. It is installed for as long
// as it lives; the interface installed before comes back afterwards.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "simulation/game_ui.h"

class RecordingUi final : public GameUi {
 public:
  RecordingUi() : previous_(GameUi::Install(this)) {}
  ~RecordingUi() override { GameUi::Install(previous_); }
  RecordingUi(const RecordingUi&) = delete;
  RecordingUi& operator=(const RecordingUi&) = delete;

  // What the rules asked for, in order.
  std::vector<ScreenRequest> opened;
  std::vector<Screen> closed;
  std::vector<std::string> toasts;
  std::vector<bool> mainShown;
  // What the rules are told: the screens open (those opened join them, those closed leave),
  // whether the pointer is over the interface, and what the edit bar moves.
  std::set<Screen> open;
  bool overInterface = false;
  engine::GameObject* editBarTarget = nullptr;

  void Open(const ScreenRequest& request) override {
    opened.push_back(request);
    open.insert(ScreenOf(request));
  }
  bool IsOpen(Screen screen) const override { return open.count(screen) > 0; }
  void Close(Screen screen) override {
    closed.push_back(screen);
    open.erase(screen);
  }
  void Toast(const std::string& text) override { toasts.push_back(text); }
  bool IsHitUI() const override { return overInterface; }
  void ShowMain(bool shown) override { mainShown.push_back(shown); }
  engine::GameObject* EditBarTarget() const override { return editBarTarget; }

  // The requests of one kind, in order.
  template <class Asked>
  std::vector<Asked> OpenedOf() const {
    std::vector<Asked> found;
    for (const ScreenRequest& request : opened)
      if (const Asked* asked = std::get_if<Asked>(&request)) found.push_back(*asked);
    return found;
  }
  std::string LastToast() const { return toasts.empty() ? "" : toasts.back(); }

 private:
  GameUi* previous_;
};
