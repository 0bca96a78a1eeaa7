#pragma once
// The analytics texts that could not be posted for want of a network, kept in the
// preference store so that they outlive the process, and handed back five per frame to a
// resend callback once the network is reachable. The texts are opaque here; the stored
// form is every entry followed by "+++", oldest first, so an entry must not contain
// "+++" (the analytics event texts never do). With up to 3,000 entries that text is large:
// a change writes it at most once a second, off the frame, and at once on pause and when
// the queue goes.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class GameObject;
}

class FDBrokenNetworkLog : public engine::Component {
 public:
  using ResendCallback = std::function<void(const std::string& text)>;

  static constexpr const char* FDKeyName = "FDJsonName";
  static constexpr const char* kSeparator = "+++";
  static constexpr std::size_t SaveMaxNum = 3000;
  static constexpr std::size_t SendNumPer = 5;
  static constexpr std::chrono::seconds kWriteDelay{1};

  // Creates the queue once, as a child of `parent`, loading what the store holds.
  static void Init(engine::GameObject* parent, ResendCallback resend);
  // Queues one text at the back, dropping the oldest when 3000 are held; the stored form
  // follows (Prefs::WriteLater).
  static void AddNewLog(const std::string& text);
  static FDBrokenNetworkLog* Inst() { return inst_; }
  static std::size_t Count() { return jsonList_.size(); }

  // Writes the stored form and saves the preference store; the text is made from the
  // entries as they are now, where the store writes.
  void Save();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static inline FDBrokenNetworkLog* inst_ = nullptr;
  static void SaveLater();

  // Shared with the text being made for the store, so that taking them costs no copy.
  static inline std::deque<std::shared_ptr<const std::string>> jsonList_;
  static inline ResendCallback resend_;
};
