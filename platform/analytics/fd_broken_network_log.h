#pragma once
// The analytics texts that could not be posted for want of a network, kept in the
// preference store so that they outlive the process, and handed back five per frame to a
// resend callback once the network is reachable. The texts are opaque here; the stored
// form is every entry followed by "+++", oldest first, so an entry must not contain
// "+++" (the analytics event texts never do).
#include <deque>
#include <functional>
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

  // Creates the queue once, as a child of `parent`, loading what the store holds.
  static void Init(engine::GameObject* parent, ResendCallback resend);
  // Queues one text at the back, dropping the oldest when 3000 are held, and saves.
  static void AddNewLog(const std::string& text);
  static FDBrokenNetworkLog* Inst() { return inst_; }
  static std::size_t Count() { return jsonList_.size(); }

  // Writes the stored form and saves the preference store.
  void Save();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static inline FDBrokenNetworkLog* inst_ = nullptr;
  static inline std::deque<std::string> jsonList_;
  static inline ResendCallback resend_;
};
