/*
 * Turns engine log entries into signed HTTP posts. Awake subscribes to the log, and entries then
 * reach Handler, which filters them, packs them as JSON, signs that text and starts DoPost as a
 * task that waits across frames. The flag reporting_ keeps log lines caused by this code from
 * coming back as new reports. The counters inFlight_ and dropped_ bound the running posts and let
 * Update tell how many were lost. The address and signing text are looked up at each use.
 */
#include "frame/crash/exception_handler.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/params.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/crash/exception_handler_data.h"
#include "frame/crypto/crypt_utils.h"
#include "platform/settings/configured_settings.h"
#include "tables/asset_names.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

CrashReportSettings CrashReportSettings::FromResources() {
  CrashReportSettings settings;
  const nlohmann::json* file = engine::Resources::LoadJson(asset_names::kCrashReportSettings);
  // A missing file, or below a member that is not a string, leaves the field empty. An empty
  // address turns reporting off.
  if (!file || !file->is_object()) return settings;
  if (const auto it = file->find("serviceAddress"); it != file->end() && it->is_string())
    settings.serviceAddress = it->get<std::string>();
  if (const auto it = file->find("signingText"); it != file->end() && it->is_string())
    settings.signingText = it->get<std::string>();
  return settings;
}

const CrashReportSettings& CrashReportSettings::Current() { return ConfiguredSettings<CrashReportSettings>::Current(); }

void CrashReportSettings::Configure(CrashReportSettings settings) {
  ConfiguredSettings<CrashReportSettings>::Configure(std::move(settings));
}

std::string ExceptionHandler::URL() {
  std::string address = CrashReportSettings::Current().serviceAddress;
  if (address.empty()) return {};
  if (address.back() != '/') address += '/';
  address += kPath;
  // A report carries the device id: it goes only where nobody on the way can read it.
  return engine::IsPrivateServiceAddress(address) ? address : std::string();
}

void ExceptionHandler::Init() {
  if (Instance) return;
  engine::GameObject* object = engine::World::CreateObject("ExceptionHandler");
  Instance = object->AddComponent<ExceptionHandler>()->handle<ExceptionHandler>();
  engine::World::DontDestroyOnLoad(object);
}

void ExceptionHandler::Configure(const engine::Params& params) {
  Component::Configure(params);
  IsHandler = params.value("IsHandler", IsHandler);
  IsQuitWhenException = params.value("IsQuitWhenException", IsQuitWhenException);
}

void ExceptionHandler::Awake() {
  if (!IsHandler) return;
  // No address at all is a silent off switch; only an address that URL() refuses is logged. The
  // subscription is still made, and Handler then stops at the empty URL.
  if (const std::string& address = CrashReportSettings::Current().serviceAddress; !address.empty() && URL().empty())
    engine::Log::Error("ExceptionHandler: the crash report address " + address + " is not https; crash reports are off");
  // The listener captures this, so OnDestroy must unsubscribe before the component goes.
  listener_ = engine::Log::Subscribe([this](const std::string& message, const std::string& stack, engine::LogType type) {
    Handler(message, stack, static_cast<int>(type));
  });
  listening_ = true;
  engine::World::DontDestroyOnLoad(&gameObject());
}

void ExceptionHandler::OnDestroy() {
  if (listening_) engine::Log::Unsubscribe(listener_);
  listening_ = false;
  // A second reporter that ends must not clear the handle while it points to another living one.
  if (Instance.get() == this || !Instance) Instance = {};
}

void ExceptionHandler::Handler(const std::string& logString, const std::string& stackTrace, int type) {
  // This check comes first: an entry logged while a record is built or sent would otherwise start
  // another report, and so on without end.
  if (reporting_) return;
  if (engine::Network::reachability() == engine::NetworkReachability::NotReachable) return;
  const auto kind = static_cast<engine::LogType>(type);
  if (kind != engine::LogType::Error && kind != engine::LogType::Assert && kind != engine::LogType::Exception) return;
  const std::string url = URL();
  if (url.empty()) return;
  // The drop is only counted here; Update logs it once a slot is free.
  if (inFlight_ >= kMaxReportsInFlight) {
    ++dropped_;
    return;
  }
  reporting_ = true;
  // Log text may hold broken UTF-8, on which dump would throw by default; the replace handler
  // substitutes those bytes instead.
  const std::string json = ExceptionHandlerData::Packages(type, logString, stackTrace)
                               .ToJson()
                               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The digest covers the exact JSON text that is posted, followed by the signing text. Changing
  // or dumping the JSON again after this point would invalidate the signature.
  const std::string sign = Lower(CryptUtils::Md5(json + CrashReportSettings::Current().signingText, "UTF-8"));
  engine::TaskRunner::Start(DoPost(json, sign, {}, {}), this);
  reporting_ = false;
  if (IsQuitWhenException) engine::Application::Quit();
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references to Handler's locals would dangle after the first wait.
engine::Task ExceptionHandler::DoPost(std::string data, std::string sign, Completion onFailed,
                                      Completion onSuccessed) {
  ++inFlight_;
  engine::HttpRequestSpec spec;
  spec.method = engine::HttpMethod::Post;
  spec.url = URL();
  spec.headers = {{"Content-Type", "application/json"}, {"sign", std::move(sign)}};
  spec.body = std::move(data);
  spec.timeoutSeconds = PostTimeoutSeconds;
  reporting_ = true;  // what the request logs while it starts is not reported again
  std::unique_ptr<engine::HttpRequest> request = engine::Http::Send(std::move(spec));
  reporting_ = false;
  // The coroutine keeps ownership of the request during the wait; the predicate only borrows the
  // pointer.
  engine::HttpRequest* waiting = request.get();
  co_await engine::WaitUntil{[waiting] { return waiting->done(); }};
  const engine::HttpResult& result = request->result();
  // The outcome is copied out first, since result refers into the request that is released next.
  const bool ok = result.kind == engine::HttpErrorKind::None;
  request.reset();
  // The slot is freed before the callbacks run, so a callback already sees the lower count.
  --inFlight_;
  reporting_ = true;
  if (ok && onSuccessed) onSuccessed();
  if (!ok && onFailed) onFailed();
  reporting_ = false;
}

void ExceptionHandler::Update() {
  // With 16 posts out and 5 more entries, dropped_ is 5. When one post ends, inFlight_ is 15 and
  // the next Update logs a single warning for all 5.
  if (dropped_ == 0 || inFlight_ >= kMaxReportsInFlight) return;
  const int dropped = std::exchange(dropped_, 0);
  reporting_ = true;
  engine::Log::Warning("ExceptionHandler: " + std::to_string(dropped) + " crash reports dropped while " +
                       std::to_string(kMaxReportsInFlight) + " were being sent");
  reporting_ = false;
}
