#pragma once
// Posts one signed crash record to the log service for every error, failed assertion and
// uncaught failure the engine logs, while a scene holds this component. Warnings and
// plain lines are never reported. The service address and the signing text come from
// "Settings/CrashReportSettings"; without an address nothing is sent.
//
// Each report has its own request with a 30 s limit. At most 16 run at once; what comes
// while 16 are out is dropped and counted in one warning. Errors logged while a report is
// built or sent are not reported again.
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/task.h"

struct CrashReportSettings {
  std::string serviceAddress;  // scheme and host, e.g. "https://logs.example.com/"
  std::string signingText;     // shared with the service; never logged

  static CrashReportSettings FromResources();
  static const CrashReportSettings& Current();
  // Tests and tools set their own.
  static void Configure(CrashReportSettings settings);
};

class ExceptionHandler : public engine::Component {
 public:
  static constexpr std::string_view kPath = "v2/app_log";
  static inline double PostTimeoutSeconds = 30;  // a setting; tests shorten it
  static constexpr int kMaxReportsInFlight = 16;

  // The endpoint: the service address with the log path; empty when there is none, or when
  // it is neither https nor this machine's loopback.
  static std::string URL();
  static inline engine::Handle<ExceptionHandler> Instance{};

  bool IsHandler = true;
  bool IsQuitWhenException = false;

  // Makes the persistent "ExceptionHandler" object when no reporter lives.
  static void Init();

  // The log listener; type is the engine's log type.
  void Handler(const std::string& logString, const std::string& stackTrace, int type);
  using Completion = std::function<void()>;
  // Sends one record and waits for its answer, one check a frame.
  engine::Task DoPost(std::string data, std::string sign, Completion onFailed, Completion onSuccessed);

  int reportsInFlight() const { return inFlight_; }

  void Configure(const engine::Params& params) override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  int listener_ = 0;
  bool listening_ = false;
  bool reporting_ = false;  // a record is being built or sent right now
  int inFlight_ = 0;
  int dropped_ = 0;
};
