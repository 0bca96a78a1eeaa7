/*
 * Both reporters set the one UserDataManager::onSaveFailure hook, so a later call replaces the
 * earlier. Each handler first raises a shared flag that is not lowered again, and WithFailedSaves
 * reads it when the run ends.
 */
#include "hosts/save_failure_report.h"

#include <atomic>
#include <memory>
#include <ostream>

#include "frame/localization/localization.h"
#include "frame/save/save_failure_notice.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"

namespace temple {
namespace {

// Set where a save is told to have failed, which may be the store's writer thread.
std::atomic<bool> savesFailed = false;

}  // namespace

void ReportSaveFailuresAsToasts() {
  UserDataManager::onSaveFailure = [](const UserDataManager::SaveProblem& problem) {
    savesFailed = true;
    auto data = std::make_shared<UITipsPanelData>();
    data->contentString = SaveFailureNotice(Localization::GetCurrentLangageType(), problem.fault);
    PanelManager::instance().Open<UITipsPanel>(PanelLayer::Front, std::move(data));
  };
}

void ReportSaveFailuresTo(std::ostream& err) {
  // The stream is held by reference, so it has to outlive the hook.
  UserDataManager::onSaveFailure = [&err](const UserDataManager::SaveProblem& problem) {
    savesFailed = true;
    err << "progress cannot be saved: " << problem.cause << std::endl;
  };
}

int WithFailedSaves(int status) {
  constexpr int kSavesFailed = 3;
  // A run that already failed keeps its own status: 1 stays 1, while 0 becomes 3 once the flag is
  // up.
  return status == 0 && savesFailed ? kSavesFailed : status;
}

}  // namespace temple
