/*
 * Fills one row from a monk's record and connects its button to the panel that owns the list. Init
 * can run again on the same row: it clears the mark and replaces both the figure and the click
 * listener. A tap reaches Press, which lets the panel react before the row marks itself.
 */
#include "screens/monks/choose_monk_clone.h"

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_config.h"
#include "frame/save/monk_data.h"
#include "simulation/activities/duty/duty_manager.h"
#include "ui_paths/ChooseMonkClone.h"
#include "screens/frame/controls.h"

namespace {
constexpr auto kFigureHolder = ui_paths::ChooseMonkClone::Model;
}  // namespace

void ChooseMonkClone::Init(const MonkData& monk, MonkChooser* panel, ChooseMonkTODO type) {
  monkId_ = monk.id.value_or("");
  type_ = type;
  // The row does not own the panel, which must outlive any tap on the row.
  panel_ = panel;
  ShowCur(false);
  // std::stoi throws on an empty or non-numeric id, so it runs only when DutyManager has found a
  // monk; otherwise 0 leaves the holder without a figure.
  const int number = DutyManager::Monk(monkId_) ? std::stoi(monkId_) : 0;

  if (engine::GameObject* holder = controls::Find(gameObject(), kFigureHolder)) {
    // Goes backwards, so that removing a child cannot shift the indices still to be visited.
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::World::Destroy(holder->GetChild(i));
    if (const nlohmann::json* figure = number > 0 ? MonkConfig::Get(number) : nullptr)
      if (engine::GameObject* walker = engine::World::Instantiate(*figure, holder)) {
        walker->transform().setLocalPosition({0, 0, 0});
        walker->transform().setLocalScale({1, 1, 1});
        GameCommon::ShowGLUISkeleton(*walker, "actor_walk", true, 0, 1);
      }
  }

  engine::GameObject* goodat = controls::Find(gameObject(), ui_paths::ChooseMonkClone::goodat);
  if (goodat) goodat->SetActive(false);
  const char* label = nullptr;
  int value = 0;
  switch (type) {
    case ChooseMonkTODO::farm:
      // An attribute of 9 keeps the mark hidden, 10 shows it.
      if (goodat) goodat->SetActive(monk.att1 > 9);
      label = "7204", value = monk.att1;
      break;
    case ChooseMonkTODO::tower1: label = "7204", value = monk.att1; break;
    case ChooseMonkTODO::tower2: label = "7205", value = monk.att2; break;
    case ChooseMonkTODO::temple1:
    case ChooseMonkTODO::studio: label = "7206", value = monk.att3; break;
    case ChooseMonkTODO::miner: break;
  }
  if (label)
    if (engine::GameObject* name = controls::Find(gameObject(), ui_paths::ChooseMonkClone::Text_Name))
      if (auto* text = name->GetComponent<engine::Text>()) text->setText(Localization::Get(label) + std::to_string(value));

  if (engine::GameObject* bg = controls::Find(gameObject(), ui_paths::ChooseMonkClone::BtnBg))
    if (auto* button = bg->GetComponent<engine::Button>()) {
      // Without this a second Init would leave two listeners, and one tap would run Press twice.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this] { Press(); });
    }
}

// The miner's chooser is told too: it has no information to show, but the tap is what
// chooses the monk its confirm hands on.
void ChooseMonkClone::Press() {
  // Must come before ShowCur: UIChooseMonkPanel clears the marks of all its rows in FlushInfo,
  // which would wipe this one too.
  if (panel_) panel_->FlushInfo(monkId_);
  ShowCur(true);
}

void ChooseMonkClone::ShowCur(bool shown) {
  if (engine::GameObject* cur = controls::Find(gameObject(), ui_paths::ChooseMonkClone::Cur)) cur->SetActive(shown);
}
