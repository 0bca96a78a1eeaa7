// The analytics client's sessions: the login on resume, the session index, the pause
// events and the forced cuts at local midnight.
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/analytics/fendrake_time.h"

namespace {

constexpr const char* kCoinKey = "FD_Coin";
constexpr auto kResumeGuard = std::chrono::seconds(2);

using Clock = engine::WallClock;

}  // namespace

void FendrakeHelper::OnApplicationPause(bool paused) {
  if (paused)
    OnPause();
  else
    OnResume();
}

void FendrakeHelper::OnResume() {
  const TimePoint now = Clock::UtcNow();
  // The start-up call and a resume notice that follows it within 2 s make one login.
  if (resumeNoticeNum_ == 2 && now - firstResumeNoticeTime_ < kResumeGuard) {
    ++resumeNoticeNum_;
    return;
  }
  if (resumeNoticeNum_ == 1) firstResumeNoticeTime_ = now;
  if (resumeNoticeNum_ <= 2) ++resumeNoticeNum_;
  // A midnight spent in the background makes no cut.
  lastTickLocalSecond_ = LocalSecondsNow();

  const std::string coin = engine::Prefs::GetString(kCoinKey, "");
  TrackJust("$login", {coin.empty() ? std::string("0") : coin});
  sessionStartTime_ = now;
  backTime.RecordTime();
  UpdateSessionIndex();
}

void FendrakeHelper::UpdateSessionIndex() {
  long long lastEnd = 0;
  const std::string stored = engine::Prefs::GetString(kSessionOverKey, "0");
  std::from_chars(stored.data(), stored.data() + stored.size(), lastEnd);
  const long long start = ConvertToUnixTimestamp(sessionStartTime_);
  if (start < lastEnd || start - lastEnd > SESSION_INTERUPTION_THRESHOLD) {
    engine::Prefs::SetInt(kSessionIndexKey, engine::Prefs::GetInt(kSessionIndexKey, 0) + 1);
    engine::Prefs::Save();
  }
}

void FendrakeHelper::OnPause() {
  if (!isSending_) TimeSend();
  TrackJust("background", {SecondsSinceSessionStart(), levelStartNum});
  levelStartNum = 0;
  backTime.StartRecord();
  TrackSessionRecord2();
}

void FendrakeHelper::TrackSessionRecord2() {
  engine::Prefs::SetString(kSessionOverKey, std::to_string(UnixSeconds(Clock::UtcNow())));
  const auto length = static_cast<long long>(std::floor(SecondsSinceSessionStart()));
  if (length <= 0) return;
  TrackJust("$session", {length, engine::Prefs::GetInt(kSessionIndexKey, 0)});
}

void FendrakeHelper::OnTickBySecond() {
  const long long now = LocalSecondsNow();
  const DayCuts cuts = DayCutsCrossed(lastTickLocalSecond_, now);
  lastTickLocalSecond_ = now;
  if (cuts.endOfDay) {
    const double seconds = SecondsSinceSessionStart();
    TrackJust("background", {seconds, levelStartNum});
    levelStartNum = 0;
    TrackJust("$session", {static_cast<long long>(std::floor(seconds)), engine::Prefs::GetInt(kSessionIndexKey, 0)});
  }
  if (cuts.midnight) {
    TrackJust("$login", {engine::Prefs::GetString(kCoinKey, "")});
    sessionStartTime_ = Clock::UtcNow();
    engine::Prefs::SetInt(kSessionIndexKey, engine::Prefs::GetInt(kSessionIndexKey, 0) + 1);
    engine::Prefs::Save();
  }
}

double FendrakeHelper::SecondsSinceSessionStart() const {
  return std::chrono::duration<double>(Clock::UtcNow() - sessionStartTime_).count();
}
