/*
 * Keeps the pointer to the interface in use, which is never null, so callers of Current need no
 * check.
 */
#include "simulation/game_ui.h"

#include "frame/localization/localization.h"

namespace {

class QuietUi final : public GameUi {
 public:
  void Open(const ScreenRequest&) override {}
  bool IsOpen(Screen) const override { return false; }
  void Close(Screen) override {}
  void Toast(const std::string&) override {}
  bool IsHitUI() const override { return false; }
  void ShowMain(bool) override {}
  engine::GameObject* EditBarTarget() const override { return nullptr; }
};

QuietUi quiet;
// Not owned: whoever installs an interface keeps it alive until another replaces it.
GameUi* installed = &quiet;

}  // namespace

Screen ScreenOf(const ScreenRequest& request) {
  return std::visit([](const auto& asked) { return asked.kScreen; }, request);
}

GameUi& GameUi::Current() { return *installed; }

GameUi* GameUi::Install(GameUi* ui) {
  // The quiet one is reported as null, which, handed back to Install, restores it.
  GameUi* previous = installed == &quiet ? nullptr : installed;
  installed = ui ? ui : &quiet;
  return previous;
}

void GameUi::ToastKey(std::string_view key) { Toast(Localization::Get(key)); }
