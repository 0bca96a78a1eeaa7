#pragma once
// The publisher analytics client. `Init` makes the one persistent analytics object; every
// other part of the game reports through the static `Track`. Game events are collected
// into a batch posted 2 s after it starts; start-up and session events are posted at
// once. Each POST body holds the device id, the client kind, the time zone and the
// events, signed with the MD5 of the body followed by the application key (the key is
// never sent nor logged). Events recorded, or posts started, without a network go to the
// offline queue (FDBrokenNetworkLog), which hands them back once the network returns.
// The first start after installation also sends "$install" and a signed install request.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/task.h"
#include "platform/timing/time_record.h"
#include "platform/analytics/fendrake_value.h"

class FendrakeHelper : public engine::Component {
 public:
  enum class AdsFailReason { None = 0, NetworkNotReachable = 1, NotReady = 2, UserCancel = 3, Timeout = 4, Cooldown = 5 };
  enum class GameState { InTheGame = 0, OutTheGame = 1 };
  using LevelStartType = int;
  using LevelEndType = int;
  using Params = std::vector<FendrakeValue>;
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr float SEND_GAP_TIME = 2.0f;
  static constexpr int RESEND_NUM = 2;  // the first send and one resend
  static constexpr long long SESSION_INTERUPTION_THRESHOLD = 60;
  static constexpr std::size_t kMaxParams = 8;
  static constexpr int kMaxSeq = 1000000;
  static constexpr const char* kObjectName = "__Fendrake__Helper__";
  // Its bookkeeping in the preference store: the install mark, the next sequence number,
  // the session index and the end of the last session.
  static constexpr const char* kInstallKey = "_FD_INSTALL";
  static constexpr const char* kSeqKey = "FendrakeSeq";
  static constexpr const char* kSessionIndexKey = "SessionIndex";
  static constexpr const char* kSessionOverKey = "SessionOver";

  FendrakeHelper(std::string appId, std::string appKey);

  // Once per process: a second call while the analytics object lives does nothing.
  static void Init(const std::string& appId, const std::string& appKey);
  static FendrakeHelper* Instance() { return instance_; }
  // The app start counts as a resume of the session.
  static void TriggerAppStartEvent();

  // Joins the current batch; at most 8 parameters.
  static void Track(std::string_view eventName, Params params = {});
  // Posts the event at once in a body of its own.
  static void TrackJust(std::string_view eventName, Params params = {});
  static void TrackADS(std::string_view adKind, int actionId, int originId, AdsFailReason reason);
  static void TrackPayEvent(const std::string& revenue, const std::string& currency, const std::string& productId,
                            const std::string& productName);

  // Levels started since the session's last report to the background; a visit counts as one.
  static inline int levelStartNum = 0;

  static void LevelStart(LevelStartType type);
  static void LevelEnd(LevelEndType type);
  static void LevelOpen() { gamestate = GameState::InTheGame; }
  static void LevelClose() { gamestate = GameState::OutTheGame; }
  static void SetAdsGameState() { playAdsGameState = gamestate; }

  static std::string GetConfVersion();
  static long long ConvertToUnixTimestamp(TimePoint moment);
  static std::string_view AdsFailReasonName(AdsFailReason reason);
  // "GMT+08:00": the device's offset from universal time now.
  static std::string GetLocalTimeZone();

  static inline GameState gamestate = GameState::OutTheGame;
  static inline GameState playAdsGameState = GameState::OutTheGame;
  // The level state and its stopwatches back as a new process finds them.
  static void ResetLevels();

  bool isSending() const { return isSending_; }
  // The events of the batch being collected (or posted), joined by ",".
  const std::string& pendingBatch() const { return sendJson_; }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  // The live analytics object when the event may be recorded; none, with a warning, when
  // there is none or the event has more than 8 parameters.
  static FendrakeHelper* Accepting(const Params& params);
  void Record(std::string_view eventName, const Params& params, bool alone);
  std::string ToJson(std::string_view eventName, const Params& params);
  void SaveJson(std::string eventText);
  void TimeSend();
  void DoSend(const std::string& events, bool batch);
  engine::Task Post(std::string body, std::string events, bool batch, int attempt);
  engine::Task Get(std::string url, std::string sign);
  void CheckResend(std::string body, std::string events, bool batch, int attempt);
  void ResetSend();
  void ResendTrackFDEvent(const std::string& events);
  static void LogHeldBack(std::string_view what);
  void TrackDomesticActiveUser();

  void OnResume();
  void OnPause();
  void OnTickBySecond();
  void UpdateSessionIndex();
  void TrackSessionRecord2();
  double SecondsSinceSessionStart() const;

  static inline FendrakeHelper* instance_ = nullptr;
  static inline TimeRecord gameTime{};
  static inline TimeRecord backTime{};
  static inline TimeRecord VideoTime{};

  std::string appId_;
  std::string appKey_;
  bool configured_ = false;  // a tracking address is set
  std::string fdUrl_;
  std::string domesticActiveUrl_;
  std::string sendJson_;  // the current batch
  std::string waitJson_;  // events recorded while the batch is posted
  bool isSending_ = false;
  float costTime_ = 0;
  int resumeNoticeNum_ = 1;
  TimePoint firstResumeNoticeTime_{};
  TimePoint sessionStartTime_{};
  float tickElapsed_ = 0;
  long long lastTickLocalSecond_ = 0;
};
