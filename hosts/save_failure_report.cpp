#include "hosts/save_failure_report.h"

#include <memory>
#include <ostream>

#include "frame/localization/localization.h"
#include "frame/save/save_failure_notice.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"

namespace temple {

void ReportSaveFailuresAsToasts() {
  UserDataManager::onSaveFailure = [](const UserDataManager::SaveProblem& problem) {
    auto data = std::make_shared<UITipsPanelData>();
    data->contentString = SaveFailureNotice(Localization::GetCurrentLangageType(), problem.fault);
    PanelManager::instance().Open<UITipsPanel>(PanelLayer::Front, std::move(data));
  };
}

void ReportSaveFailuresTo(std::ostream& err) {
  UserDataManager::onSaveFailure = [&err](const UserDataManager::SaveProblem& problem) {
    err << "progress cannot be saved: " << problem.cause << std::endl;
  };
}

int FailedSaves() { return UserDataManager::instance().FailedSaves(); }

}  // namespace temple
