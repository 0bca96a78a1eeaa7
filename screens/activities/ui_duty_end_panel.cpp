/*
 * Shows what a finished duty brought and pays it out. OnOpen takes the monk and the duty key from
 * the post and fills the figure, the reward cells and the attribute line. Opening pays nothing:
 * the two buttons call Suc, with 1 for a plain collection and 2 after the video, and Suc passes
 * the factor on to Collect.
 */
#include "screens/activities/ui_duty_end_panel.h"

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "frame/save/activity_data.h"
#include "frame/save/monk_config.h"
#include "frame/save/monk_data.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/video_offer.h"
#include "simulation/activities/duty/duty_manager.h"
#include "ui_paths/UIDutyEndPanel.h"

namespace {
// Read at towerId - 1: post 2 takes "5112".
constexpr const char* kAttributeTexts[] = {"5111", "5112", "5113"};
}  // namespace

void UIDutyEndPanel::OnSetup() {
  if (auto* close = Control<engine::Button>(ui_paths::UIDutyEndPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
  if (auto* ok = Control<engine::Button>(ui_paths::UIDutyEndPanel::Offset::BtnOk))
    ok->onClick.AddListener([this] {
      // Both are copied before Suc closes the panel, so the tracking call afterwards doesn't
      // depend on it.
      const int monk = monkId_, towerId = data().towerId;
      Suc(1);
      FendrakeHelper::Track("duty", {4, monk, towerId});
    });
  if (auto* video = Control<engine::Button>(ui_paths::UIDutyEndPanel::Offset::BtnAD))
    video->onClick.AddListener([this] {
      WatchRewardedVideo<UIDutyEndPanel>(*this, ERewardVideoType::DUTYEND, [](UIDutyEndPanel& panel) {
        const int monk = panel.monkId_, towerId = panel.data().towerId;
        panel.Suc(2);
        FendrakeHelper::Track("duty", {5, monk, towerId});
      });
    });
  if (engine::GameObject* cell = FindControl(ui_paths::UIDutyEndPanel::Offset::Item)) cell->SetActive(false);
}

void UIDutyEndPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const int towerId = data().towerId;
  const DutyData* post = DutyManager::instance().Post(towerId);
  // Only a finished post has a result to show; any other closes the screen again.
  if (!post || !post->IsSuc) return Close();
  monkId_ = post->MonkId;
  if (engine::GameObject* model = FindControl(ui_paths::UIDutyEndPanel::Offset::Model)) {
    // The figure of an earlier opening has to go first, or two would stand in the same place.
    // Counting down keeps the remaining indices valid if a child leaves the list at once.
    for (int i = model->childCount() - 1; i >= 0; --i) engine::World::Destroy(model->GetChild(i));
    if (const nlohmann::json* figure = monkId_ > 0 ? MonkConfig::Get(monkId_) : nullptr)
      if (engine::GameObject* walker = engine::World::Instantiate(*figure, model)) {
        walker->transform().setLocalPosition({0, 0, 0});
        walker->transform().setLocalScale({1, 1, 1});
        GameCommon::ShowGLUISkeleton(*walker, "actor_walk", true, 0, 1);
      }
  }
  rewarList_ = DutyManager::GetOutItems(post->configKey.value_or(""));
  if (engine::GameObject* content = FindControl(ui_paths::UIDutyEndPanel::Offset::Content))
    if (engine::GameObject* cell = FindControl(ui_paths::UIDutyEndPanel::Offset::Item)) {
      // The cells are filled from the duty's pay for one collection; the factor of two appears
      // only in the call to Suc.
      const int shown = FillList(*content, *cell, rewarList_, [](const ItemData& item) { return item.id.value_or(""); },
                                 [this](engine::GameObject& object, const ItemData& item) {
                                   if (auto* clone = object.GetComponent<ItemClone>()) clone->Init(item, this);
                                 });
      HideRowsFrom(*content, shown);
    }
  // The line shows the attribute one up, even where the monk's quality will hold it back.
  if (const MonkData* monk = DutyManager::Monk(monkId_))
    if (auto* line = Control<engine::Text>(ui_paths::UIDutyEndPanel::Offset::Text_Att))
      line->setText(Localization::Format(Localization::Get(kAttributeTexts[towerId - 1]),
                                         {DutyManager::MonkName(monkId_), std::to_string(DutyManager::PostAttribute(towerId, *monk) + 1)}));
  // Reached only when a result is shown, as the early return above skips it.
  ReportVideoOffer(ERewardVideoType::DUTYEND);
}

// The post number is read before Close, and Collect runs after the panel has been told to close.
void UIDutyEndPanel::Suc(int multiple) {
  const int towerId = data().towerId;
  Close();
  DutyManager::instance().Collect(towerId, multiple);
}
