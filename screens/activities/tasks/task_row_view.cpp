/*
 * Turns a task's progress into the values a bar and its label need, and reads and draws its
 * reward. ViewOfTask looks up progress and target and hands them to ViewOfCount, which does all
 * the arithmetic.
 */
#include "screens/activities/tasks/task_row_view.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "frame/localization/localization.h"
#include "frame/numbers/unit_conversion.h"
#include "screens/frame/gl_ui_atlas.h"
#include "simulation/activities/tasks/task_cells.h"
#include "simulation/activities/tasks/task_manager.h"
#include "tables/item_template.h"

namespace {

constexpr const char* kDoneText = "5083";

// The cast drops the fraction, so 4.9 of 5 reads as 4 and an unfinished task does not look full.
std::string Whole(float value) { return UnitConversion::ConvertString_integer(std::to_string(static_cast<long long>(value))); }

}  // namespace

TaskProgressView ViewOfCount(float progress, int target) {
  TaskProgressView view;
  view.progress = progress;
  view.target = target;
  view.complete = progress >= static_cast<float>(target);
  const float shown = std::min(progress, static_cast<float>(target));
  // Progress is capped at the target: 7 of 5 fills 1, 2 of 5 fills 0.4. A target of zero or less
  // gives a full bar instead of a division by zero.
  view.fill = target > 0 ? shown / static_cast<float>(target) : 1;
  view.label = view.complete ? Localization::Get(kDoneText)
                             : Localization::Format("{0}/{1}", {Whole(shown), Whole(static_cast<float>(target))});
  return view;
}

TaskProgressView ViewOfTask(const TaskTemplate& row) {
  return ViewOfCount(TaskManager::instance().GetProgress(row), TaskManager::GetExecute_value(row));
}

ItemData RewardOfTask(const TaskTemplate& row) {
  return task_cells::ItemStack(row.value, ',').value_or(ItemData());
}

void ShowItemIcon(engine::GameObject* icon, const std::string& itemId) {
  auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
  const ItemTemplate* item = ItemTemplate::Tem(itemId);
  if (!image || !item) return;
  image->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Icon, item->icon));
}
