#include "platform/analytics/fd_broken_network_log.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "platform/analytics/reachability.h"

void FDBrokenNetworkLog::Init(engine::GameObject* parent, ResendCallback resend) {
  if (inst_) return;
  resend_ = std::move(resend);
  engine::GameObject* object = engine::World::CreateObject("FDBrokenNetworkLog", parent);
  inst_ = object->AddComponent<FDBrokenNetworkLog>();
}

void FDBrokenNetworkLog::AddNewLog(const std::string& text) {
  if (jsonList_.size() >= SaveMaxNum) jsonList_.pop_front();
  jsonList_.push_back(std::make_shared<const std::string>(text));
  if (inst_) SaveLater();
}

void FDBrokenNetworkLog::SaveLater() {
  engine::Prefs::WriteLater(FDKeyName, kWriteDelay, [] {
    if (inst_) inst_->Save();
  });
}

void FDBrokenNetworkLog::Save() {
  std::vector<std::shared_ptr<const std::string>> entries(jsonList_.begin(), jsonList_.end());
  engine::Prefs::SetProducedString(FDKeyName, [entries = std::move(entries)] {
    std::size_t size = 0;
    for (const auto& entry : entries) size += entry->size() + std::string_view(kSeparator).size();
    std::string stored;
    stored.reserve(size);
    for (const auto& entry : entries) {
      stored += *entry;
      stored += kSeparator;
    }
    return stored;
  });
  engine::Prefs::Save();
}

void FDBrokenNetworkLog::Awake() {
  const std::string stored = engine::Prefs::GetString(FDKeyName, "");
  const std::string_view separator = kSeparator;
  std::size_t from = 0;
  while (from < stored.size()) {
    std::size_t at = stored.find(separator, from);
    if (at == std::string::npos) at = stored.size();
    if (at > from) jsonList_.push_back(std::make_shared<const std::string>(stored.substr(from, at - from)));
    from = at + separator.size();
  }
}

void FDBrokenNetworkLog::Update() {
  if (jsonList_.empty() || !NetworkReachable() || !resend_) return;
  const std::size_t count = std::min(SendNumPer, jsonList_.size());
  std::vector<std::shared_ptr<const std::string>> taken(
      jsonList_.begin(), jsonList_.begin() + static_cast<std::ptrdiff_t>(count));
  jsonList_.erase(jsonList_.begin(), jsonList_.begin() + static_cast<std::ptrdiff_t>(count));
  // Taken out first: the callback may queue a text again (no network after all), and it
  // then joins the back.
  for (const auto& entry : taken)
    if (!entry->empty()) resend_(*entry);
  SaveLater();
}

void FDBrokenNetworkLog::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void FDBrokenNetworkLog::OnDestroy() {
  Save();
  if (inst_ == this) inst_ = nullptr;
  resend_ = nullptr;
  jsonList_.clear();
}
