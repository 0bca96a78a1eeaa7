/*
 * Plays a visitor's dialogue from a row of the story table. index_ drives it: ShowTalk shows the
 * line at that index, a tap moves on by one, and an index past the last line leads to
 * ShowQuestion. The story is completed at PlotManager either there, when the row has no question,
 * or in Answer. Progress is reported as steps 1 to 4: opened, lines done, answer A, answer B.
 * OnSetup finds the typewriter and the arrow that the later calls rely on.
 */
#include "screens/temple/ui_plot_panel.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/localization/localization.h"
#include "frame/tween/anim_system.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/typewriter_effect.h"
#include "simulation/activities/story/plot_manager.h"
#include "simulation/activities/tasks/task_cells.h"
#include "ui_paths/UIPlotPanel.h"

namespace {

constexpr auto kLine = ui_paths::UIPlotPanel::Offset::Text_des;
constexpr auto kAnswers = ui_paths::UIPlotPanel::Offset::Btns;
constexpr auto kMore = ui_paths::UIPlotPanel::Offset::Next;
// The arrow's bob: how far it dips, and how long one way takes.
constexpr float kBobDepth = 10, kBobSeconds = 0.45f;

void Report(const std::string& key, int step) { FendrakeHelper::Track("plot", {key, step}); }

}  // namespace

void UIPlotPanel::OnSetup() {
  if (auto* mask = Control<engine::Button>(ui_paths::UIPlotPanel::BtnMask)) mask->onClick.AddListener([this] { OnMask(); });
  if (auto* a = Control<engine::Button>(ui_paths::UIPlotPanel::Offset::Btns::BtnA)) a->onClick.AddListener([this] { Answer(true); });
  if (auto* b = Control<engine::Button>(ui_paths::UIPlotPanel::Offset::Btns::BtnB)) b->onClick.AddListener([this] { Answer(false); });
  if (engine::GameObject* line = FindControl(kLine))
    if (auto* writer = line->GetComponent<TypewriterEffect>()) writer_ = writer->handle<TypewriterEffect>();
  if (engine::GameObject* more = FindControl(kMore)) {
    more_ = more->handle();
    // The bob starts from the arrow's laid-out place: with y at 40 it swings between 40 and 30. It
    // is started once here, and Update only shows or hides the arrow.
    const engine::Vector2 home = engine::RectTransform::Of(*more)->anchoredPosition();
    AnimSystem::GluiMove(more, engine::Vector3{home.x, home.y, 0}, engine::Vector3{home.x, home.y - kBobDepth, 0}, kBobSeconds, 0,
                         InterpType::Default, false, RepeatType::PingPang, -1);
  }
}

void UIPlotPanel::Update() {
  engine::GameObject* more = more_.get();
  if (!more) return;
  const TypewriterEffect* writer = writer_.get();
  // The arrow waits only on a line that is fully typed; without a typewriter a line counts as
  // typed at once. On the question index_ is no longer below the number of lines, so the arrow is
  // hidden.
  const bool waiting = index_ < static_cast<int>(talks_.size()) && !(writer && writer->IsTyping());
  if (more->activeSelf() != waiting) more->SetActive(waiting);
}

void UIPlotPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  const std::string& key = data().configKey;
  // row_ is null for an unknown key, which is why ShowQuestion and Answer check it before they
  // read from it.
  row_ = PlotTemplate::Tem(key);
  if (!row_) {
    engine::Log::Error("UIPlotPanel: no story " + key);
    Close();
    return;
  }
  if (engine::GameObject* holder = FindControl(ui_paths::UIPlotPanel::Offset::Model)) {
    // Figures of an earlier story are cleared first. Going backward keeps the remaining indices
    // right even if a child leaves the list at once.
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::World::Destroy(holder->GetChild(i));
    if (engine::GameObject* figure = engine::World::InstantiateResource("Prefabs/" + std::string(row_->spineName), holder)) {
      figure->transform().setLocalPosition({0, 0, 0});
      figure->transform().setLocalScale({1, 1, 1});
      // The visitor faces the player's side of the dialogue.
      figure->transform().setLocalEulerAngles({0, 180, 0});
      GameCommon::ShowGLUISkeleton(*figure, PlotManager::kIdle, true, 0, 1);
    }
  }
  if (auto* name = Control<engine::Text>(ui_paths::UIPlotPanel::Offset::NameBoard::Text_Name)) name->setText(Localization::Get(row_->name));
  // Empty pieces are dropped, so "a,,b" gives two lines. A row without lines leaves talks_ empty,
  // and ShowTalk(0) then goes straight to the question.
  talks_.clear();
  for (std::string& talk : task_cells::Split(row_->talks, ','))
    if (!talk.empty()) talks_.push_back(std::move(talk));
  ShowTalk(0);
  Report(key, 1);
}

// The "more" mark bobs for as long as it stands: its endless tween must not outlive the panel.
void UIPlotPanel::OnClose() {
  if (engine::GameObject* more = more_.get()) AnimSystem::StopAnim(more, false);
}

TypewriterEffect* UIPlotPanel::Writer() const { return writer_.get(); }

void UIPlotPanel::ShowTalk(int index) {
  index_ = index;
  if (engine::GameObject* answers = FindControl(kAnswers)) answers->SetActive(false);
  const int lines = static_cast<int>(talks_.size());
  if (index < lines) {
    if (auto* line = Control<engine::Text>(kLine)) line->setText(Localization::Get(talks_[static_cast<size_t>(index)]));
    if (TypewriterEffect* writer = Writer()) writer->StartEffect();
    return;
  }
  // Copied because ShowQuestion may complete the story and close the panel before the report is
  // sent.
  const std::string key = data().configKey;
  // Taps on the open question keep raising index_. With three lines, index 3 sends step 2 and
  // index 4 does not, so repeated taps are not reported again.
  const bool firstPast = index == lines;
  ShowQuestion();
  if (firstPast) Report(key, 2);
}

void UIPlotPanel::ShowQuestion() {
  if (!row_) return;
  engine::GameObject* answers = FindControl(kAnswers);
  // A question of 0 or less means that the story has none: it counts as told when its lines are
  // over, and no reward is paid.
  if (row_->question <= 0) {
    if (answers) answers->SetActive(false);
    PlotManager::instance().Complete(data().configKey);
    Close();
    return;
  }
  if (answers) answers->SetActive(true);
  if (auto* a = Control<engine::Text>(ui_paths::UIPlotPanel::Offset::Btns::BtnA::Text_A)) a->setText(Localization::Get(std::to_string(row_->ansA)));
  if (auto* b = Control<engine::Text>(ui_paths::UIPlotPanel::Offset::Btns::BtnB::Text_B)) b->setText(Localization::Get(std::to_string(row_->ansB)));
  if (auto* line = Control<engine::Text>(kLine)) line->setText(Localization::Get(std::to_string(row_->question)));
}

void UIPlotPanel::OnMask() {
  if (TypewriterEffect* writer = Writer(); writer && writer->IsTyping()) {
    writer->OnFinish();
    return;
  }
  ShowTalk(index_ + 1);
}

void UIPlotPanel::Answer(bool isA) {
  if (!row_) return;
  const std::string key = data().configKey;
  const std::string_view reward = isA ? row_->rewardA : row_->rewardB;
  // "0" marks an answer without a reward. Other text is read as a single item stack, and if it
  // cannot be read no popup opens; the story is completed in either case.
  if (reward != "0") {
    if (const auto stack = task_cells::ItemStack(reward, ',')) {
      auto popup = std::make_shared<UIRewardInfoPanelData>();
      popup->itemDatas = {*stack};
      popup->isShowAdBtn = false;
      popup->sourceType = GetItemSourceType::plot;
      PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(popup), true);
    }
  }
  PlotManager::instance().Complete(key);
  Report(key, isA ? 3 : 4);
  Close();
}
