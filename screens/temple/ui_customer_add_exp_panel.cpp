/*
 * Animates a visitor kind's experience bar from the numbers the opener put in the panel data; the
 * save record is not read here. OnOpen turns those numbers into a start and an end fill, and
 * Update moves between them on later frames. Both go through ShowFill, which also keeps the fill
 * from which the running count is worked out. The close button and the mask lead to CloseAndPay,
 * which hands the reward on to its popup.
 */
#include "screens/temple/ui_customer_add_exp_panel.h"

#include <algorithm>

#include "engine/params.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "screens/temple/visitor_reward.h"
#include "simulation/activities/tasks/task_cells.h"
#include "tables/fluid_template.h"
#include "ui_paths/UICustomerAddExpPanel.h"

void UICustomerAddExpPanel::Configure(const engine::Params& params) {
  PanelOf::Configure(params);
  badges_.Configure(params);
}

void UICustomerAddExpPanel::OnSetup() {
  for (const char* path : {"Offset/BtnClose", "BtnMask"})
    if (auto* button = Control<engine::Button>(path)) button->onClick.AddListener([this] { CloseAndPay(); });
}

void UICustomerAddExpPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const UICustomerAddExpPanelData& gain = data();
  if (!gain.myConfig) {
    engine::Log::Error("UICustomerAddExpPanel: opened without a visitor kind");
    return;
  }
  customer_figure::Show(FindControl(ui_paths::UICustomerAddExpPanel::Offset::Model), *gain.myConfig);
  if (auto* title = Control<engine::Text>(ui_paths::UICustomerAddExpPanel::Offset::Title::Text_Title))
    title->setText(Localization::Get(std::to_string(gain.myConfig->name)));
  // The level picks its cell from a comma-separated list. A missing cell gives 0, which the two
  // fills below show as a full bar instead of dividing by zero.
  const auto threshold = task_cells::Entry(gain.myConfig->stageNeedExp, ',', gain.lv);
  threshold_ = threshold ? task_cells::Int(*threshold) : 0;
  startFill_ = threshold_ > 0 ? static_cast<float>(gain.exp) / static_cast<float>(threshold_) : 1;
  // Capped at a full bar: 80 experience plus 30 against a threshold of 100 ends at 1.0, so the
  // count stops at 100/100.
  endFill_ = threshold_ > 0 ? std::min(static_cast<float>(gain.exp + gain.addExp) / static_cast<float>(threshold_), 1.0f) : 1;
  elapsed_ = 0;
  filling_ = true;
  ShowFill(startFill_);
  if (auto* count = Control<engine::Text>(ui_paths::UICustomerAddExpPanel::Offset::Text_Exp))
    count->setText(Localization::Format("{0}/{1}", {std::to_string(gain.exp), std::to_string(threshold_)}));
  if (engine::GameObject* badge = FindControl(ui_paths::UICustomerAddExpPanel::Offset::CurLevel)) {
    badge->SetActive(gain.lv > 0);
    badges_.Show(badge->GetComponent<engine::Image>(), gain.lv, true);
  }
}

void UICustomerAddExpPanel::Update() {
  if (!filling_) return;
  // Once the time is up the bar is held at its end fill, so the count settles on the final number.
  if (elapsed_ < kFillSeconds) {
    elapsed_ += engine::Time::deltaTime();
    // The last frame can carry the elapsed time past the half second; the cap keeps the bar from
    // running beyond its end fill.
    ShowFill(startFill_ + (endFill_ - startFill_) * std::min(elapsed_ / kFillSeconds, 1.0f));
  } else {
    ShowFill(endFill_);
  }
  if (auto* count = Control<engine::Text>(ui_paths::UICustomerAddExpPanel::Offset::Text_Exp))
    count->setText(Localization::Format(
        "{0}/{1}", {std::to_string(static_cast<int>(fill_ * static_cast<float>(threshold_))), std::to_string(threshold_)}));
}

void UICustomerAddExpPanel::ShowFill(float fill) {
  fill_ = fill;
  if (auto* bar = Control<engine::Image>(ui_paths::UICustomerAddExpPanel::Offset::Slider::LevelSlider)) bar->setFillAmount(fill);
}

void UICustomerAddExpPanel::CloseAndPay() {
  // Only the player's close pays: a panel taken down with its scene opens nothing.
  const bool pays = data().myConfig != nullptr;
  // Read before Close, so that opening the popup needs nothing from the closed panel.
  const ItemData reward = data().itemData;
  Close();
  if (pays) OpenVisitorTaskReward(reward);
}
