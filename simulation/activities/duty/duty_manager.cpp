#include "simulation/activities/duty/duty_manager.h"

#include <charconv>

#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"

namespace {

int IdNumber(const MonkData& monk) {
  const std::string& id = monk.id.value_or("");
  int number = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
  return ec == std::errc() && end == id.data() + id.size() ? number : 0;
}

bool OfKind(const MonkData& monk, int monkType) {
  return monkType == 0 || ((monkType == 1 || monkType == 2) && monk.type == monkType);
}

}  // namespace

void DutyManager::RegisterEvent() { EventMgr::Notify(EventUtil::onFlushTowerDisplay); }

std::vector<std::string> DutyManager::GetFreeMonks(int monkType) const {
  std::vector<std::string> free;
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    if (monk.state == MonkData::kFree && IdNumber(monk) > 0 && OfKind(monk, monkType)) free.push_back(*monk.id);
  return free;
}

int DutyManager::GetFreeMonkNum(int monkType) const { return static_cast<int>(GetFreeMonks(monkType).size()); }

int DutyManager::GetMonkNum(int monkType) const {
  int count = 0;
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    if (IdNumber(monk) > 0 && OfKind(monk, monkType)) ++count;
  return count;
}
