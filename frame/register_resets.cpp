// The frame's state between two games in one process (engine/resets.h). Its managers reset
// themselves as singletons; this puts back the rest.
#include "engine/resets.h"
#include "frame/common/common.h"
#include "frame/events/event_mgr.h"
#include "frame/gate/game_gate.h"
#include "frame/localization/localization.h"
#include "frame/native_test/test_message_box.h"
#include "frame/register_types.h"
#include "frame/save/user_data_manager.h"
#include "frame/settings/ab_test.h"
#include "frame/settings_asset/setting_reader.h"
#include "frame/timing/timer.h"

namespace {

// Each run-time flag of the save store back at the value a process starts with.
void ResetRunTimeFlags() {
  using U = UserDataManager;
  // These literals repeat the starting values by hand. A flag added to the store, or one whose
  // starting value changes, needs the same change here, or a second game in the process would
  // begin with the first one's value.
  U::key_userData = "myUserData1";
  U::IsSyncAdParamFinish = false;
  U::IsFollowCameraInGuide = false;
  U::IsDragCamera = false;
  U::MainCameraRotateData = {};
  U::IsAddPeopleBuff = false;
  // Several flags start at something other than zero or false, so the block cannot be replaced by
  // a blanket clear.
  U::IsOpenSignIn = true;
  U::MinerSpeed = 1;
  U::MinerBuffTime = 0;
  U::IsSaveData = false;
  U::levelMax = 0;
  U::AddPeopleSkillBuff = false;
  U::IsRed_AddRoom = false;
  U::IsRed_Yunying = false;
  U::IsSpeedUp = false;
  U::SpeedUpMul = 2;
  U::SpeedUpTimeMul = 3;
  U::IsAutoHit_e1 = false;
  U::CurAddbuffMachineId_e2 = -1;
  U::RubbishNum_e3 = 0;
  U::IsDoubleSelf_e4 = false;
  U::waiterNumLvMax = 0;
  U::IsCanEnterRoom = true;
  U::IsShowMarketGuide = false;
  U::Lack_food_CD = 0;
  U::Trigger_type2_levellimit = 0;
  U::Trigger_type3_levellimit = 0;
  U::isBegCDDebug = false;
}

}  // namespace

// Only registers the callbacks under a label each; nothing is reset by this call itself.
void RegisterFrameResets() {
  engine::Resets::Add("frame events", [] { EventMgr::Release(); });
  engine::Resets::Add("frame timers", [] { Timer::DestroyAllTimer(false); });
  // Also makes the LoadedStars hook answer with no value again until the next load.
  engine::Resets::Add("frame game gate", [] { GameGate::isLoad = false; });
  engine::Resets::Add("frame save flags", &ResetRunTimeFlags);
  engine::Resets::Add("frame settings", [] {
    IScriptableObjectReader<SettingReader, SettingAsset>::Unload();
    // No language is chosen here; the setting goes back to unset.
    Localization::setLanguage(std::nullopt);
    AbTest::ABTYPE.clear();
    AbTest::confVersion.clear();
  });
  engine::Resets::Add("frame sound facade", [] {
    Common::s_soundIds.clear();
    Common::s_localization_audio_path.reset();
    Common::s_lastAdPos = Common::AdsPosition::Bottom;
  });
  // Drops the held handles only, so a root from the previous game is not reused and Show looks it
  // up afresh.
  engine::Resets::Add("frame native test boxes", &TestMessageBox::Reset);
}
