#include "frame/save/user_data_manager.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/debug/debuger.h"
#include "frame/frame_hooks.h"
#include "frame/save/save_codec.h"
#include "frame/save/unreadable_save.h"
#include "frame/save/wipe_keeps.h"
#include "tables/task_template.h"

using engine::Prefs;

namespace {

constexpr const char* kEncryptedKey = "encrypted";
constexpr const char* kWipeKey = "FD_LEVEL";
constexpr const char* kCoinCopyKey = "FD_Coin";
constexpr int kAskForWipe = 1;
constexpr int kLoaded = 1050;

// A record without its coin totals holds none, and is saved as holding none.
void FillCoinTotals(UserData& record) {
  record.totalCoin = record.totalCoin.value_or("0");
  record.totalCoin_accumulated = record.totalCoin_accumulated.value_or("0");
}

}  // namespace

// The cipher settings are read while the resources are those the store starts with;
// every later save and load of the process uses them, even if the resource root moves.
UserDataManager::UserDataManager() { CryptSettings::Current(); }

UserData& UserDataManager::MyUserData() {
  if (!userData_) throw std::logic_error("the save record is read before the save store has started");
  return *userData_;
}

void UserDataManager::SetMyUserData(UserData record) { userData_ = std::make_unique<UserData>(std::move(record)); }

void UserDataManager::Start() {
  Debuger::Log("===========初始化（用户数据）系统=============");
  if (Prefs::GetInt(kWipeKey) == kAskForWipe) {
    ClearData();
    Prefs::SetInt(kWipeKey, kLoaded);
  }
  LoadData();
  // Until the tutorial has ended and been saved, every start begins a new game.
  if (!MyUserData().isShowFastTask && !leaveStoredSave_) {
    ClearData();
    LoadData();
  }
  Debuger::Log("----------（用户数据）系统初始化完成-------------");
}

void UserDataManager::LoadData() {
  userData_ = std::make_unique<UserData>();
  userData_->SetDefaultData();
  leaveStoredSave_ = false;
  const std::string stored = Prefs::GetString(key_userData);
  if (!stored.empty()) ReadStored(stored);
  InitData();
}

namespace {

// The flag says how the text was written, but a flag lost or damaged while the text is
// sound must not cost the save: a text that reads only the other way is read that way.
UserData DecodeEitherWay(const std::string& stored, bool flagged, bool cipherUsable) {
  try {
    return SaveCodec::Decode(stored, flagged);
  } catch (const std::exception&) {
    if (!flagged && !cipherUsable) throw;
    const std::exception_ptr asFlagged = std::current_exception();
    try {
      UserData record = SaveCodec::Decode(stored, !flagged);
      Debuger::LogWarning(flagged ? "the stored save is plain though its flag says ciphered; it is read as plain"
                                  : "the stored save is ciphered though its flag says plain; it is read deciphered");
      return record;
    } catch (const std::exception&) {
      std::rethrow_exception(asFlagged);
    }
  }
}

}  // namespace

void UserDataManager::ReadStored(const std::string& stored) {
  const bool encrypted = Prefs::GetInt(kEncryptedKey) == 1;
  const bool cipherUsable = CryptSettings::Current().IsSaveCipherUsable();
  if (encrypted && !cipherUsable) {
    // The save is most likely fine; only this build cannot read it.
    LeaveStoredSave({Prefs::Fault::None, "the cipher settings are unusable"});
    Debuger::LogError(
        "the stored save cannot be deciphered: the cipher settings are unusable; it is left as it is, a new game "
        "starts and nothing is saved until the settings are mended");
    return;
  }
  try {
    SetMyUserData(DecodeEitherWay(stored, encrypted, cipherUsable));
  } catch (const std::exception& e) {
    // Not the player's fault and not to be lost: keep the text aside, start afresh. When
    // it cannot be kept aside it stays where it is, and this run saves nothing over it.
    int error = 0;
    const auto kept = KeepUnreadableSave(stored, error);
    Debuger::LogError(std::string("the stored save cannot be read (") + e.what() + "); " +
                      (kept ? "its text is kept in " + kept->string() + "; a new game starts"
                            : std::string("its text could not be kept aside, so it is left as it is; a new game "
                                          "starts and nothing is saved this run")));
    if (!kept)
      LeaveStoredSave({error ? Prefs::FaultOfSystemError(error) : Prefs::Fault::None,
                       "the unreadable save cannot be kept aside" +
                           (error ? ": " + std::error_code(error, std::generic_category()).message() : std::string())});
  }
}

// Nothing this run plays can be saved without writing over the stored text: each save
// fails with `why`, told to the player as any failed save is.
void UserDataManager::LeaveStoredSave(SaveProblem why) {
  leaveStoredSave_ = true;
  storedSaveProblem_ = std::move(why);
}

void UserDataManager::InitData() { FillCoinTotals(MyUserData()); }

void UserDataManager::UnInitData() {
  UserData& data = MyUserData();
  FillCoinTotals(data);
  data.lastLeaveDate = engine::WallClock::LocalNow();
  Prefs::SetString(kCoinCopyKey, *data.totalCoin);
}

void UserDataManager::SaveUserData() {
  if (!IsSaveData) return;
  if (leaveStoredSave_) return NoteSaveOutcome(storedSaveProblem_);
  // One commit: the store holds either the previous save or this one, never a mix. A copy
  // of the record is taken here (a fraction of the cost of its text); its text and cipher
  // are made where the store writes, which in the game is its writer thread, and a newer
  // save replaces one not yet begun.
  try {
    Prefs::Batch batch;
    UnInitData();
    Prefs::SetProducedString(key_userData, [record = MyUserData()] { return SaveCodec::Encode(record); });
    Prefs::SetInt(kEncryptedKey, 1);
    batch.Commit([this](bool committed, Prefs::Fault fault, const std::string& cause) {
      NoteSaveOutcome(committed ? std::nullopt : std::optional(SaveProblem{fault, cause}));
    });
  } catch (const std::exception& e) {
    NoteSaveOutcome(SaveProblem{Prefs::Fault::None, e.what()});
  }
}

// A store that refuses writes fails every save alike: each cause is told once, and the
// record stays in memory for the next save to try again.
void UserDataManager::NoteSaveOutcome(const std::optional<SaveProblem>& problem) {
  if (!problem) {
    if (!failingCause_.empty()) Debuger::LogWarning("saving works again; the newest progress is saved");
    failingCause_.clear();
    return;
  }
  ++failedSaves_;
  if (problem->cause == failingCause_) return;
  failingCause_ = problem->cause;
  Debuger::LogError("saving failed (" + problem->cause +
                    "); the previous save is kept, and the game keeps the progress and tries again at the next save");
  if (onSaveFailure) onSaveFailure(*problem);
}

UserData UserDataManager::RecordAsSaved() {
  UserData record = MyUserData();
  FillCoinTotals(record);
  record.lastLeaveDate = engine::WallClock::LocalNow();
  return record;
}

bool UserDataManager::StoreRecord(const UserData& record) {
  try {
    Prefs::Batch batch;
    Prefs::SetString(kCoinCopyKey, record.totalCoin.value_or("0"));
    Prefs::SetString(key_userData, SaveCodec::Encode(record));
    Prefs::SetInt(kEncryptedKey, 1);
    if (batch.Commit()) return true;
  } catch (const std::exception& e) {
    Debuger::LogError(std::string("storing the record failed: ") + e.what());
    return false;
  }
  Debuger::LogError("storing the record failed");
  return false;
}

void UserDataManager::ClearData() {
  userData_ = std::make_unique<UserData>();
  leaveStoredSave_ = false;
  // One commit: the record and the game's keys go together, the install's keys stay.
  Prefs::Batch batch;
  Prefs::SetString(key_userData, "");
  for (const Prefs::Entry& entry : Prefs::All())
    if (!KeptByTheWipe(entry.key)) Prefs::DeleteKey(entry.key);
  batch.Commit();
}

bool UserDataManager::IsToday(const DateTime& time) {
  const DateTime now = engine::WallClock::LocalNow();
  return now.year == time.year && now.month == time.month && now.day == time.day;
}

void UserDataManager::RefreshDaliyInfo() {
  UserData& data = MyUserData();
  if (IsToday(data.lastRefreshDaliyDate) && data.lastRefreshDaliyDate != DateTime{}) return;
  data.lastRefreshDaliyDate = engine::WallClock::LocalNow();
  if (data.sentedTaskKeys) {
    std::erase_if(*data.sentedTaskKeys, [](const std::string& key) {
      const TaskTemplate* row = TaskTemplate::Tem(key);
      return row != nullptr && row->active > 0;
    });
  }
  SetDaily_taskNum(0);
  SetDaily_customerNum(0);
  SetDaily_beg(0);
  SetDaily_tower1(0);
  SetDaily_tower2(0);
  SetDaily_tower3(0);
  SetDaily_miner(0);
  SetDaily_farm(0);
  SetDaily_gift(0);
  FrameHooks::ResetDailyTasks();
  data.isOpenMonkReturn = true;
}
