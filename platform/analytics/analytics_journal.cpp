#include "platform/analytics/analytics_journal.h"

#include <nlohmann/json.hpp>

#include "engine/harness.h"

namespace {
std::deque<AnalyticsJournal::Event>& Kept() {
  static std::deque<AnalyticsJournal::Event> events;
  return events;
}
}  // namespace

void AnalyticsJournal::Add(std::string_view name, const std::vector<FendrakeValue>& params) {
  Event event{std::string(name), {}};
  for (const FendrakeValue& p : params) event.params.push_back(p.text());
  Kept().push_back(std::move(event));
  if (Kept().size() > kKept) Kept().pop_front();
}

const std::deque<AnalyticsJournal::Event>& AnalyticsJournal::Events() { return Kept(); }
void AnalyticsJournal::Clear() { Kept().clear(); }

void AnalyticsJournal::RegisterHarnessDump() {
  engine::Harness::AddDump("analytics", [] {
    nlohmann::json events = nlohmann::json::array();
    // Texts from the game may be cut inside a character; they show as U+FFFD.
    for (const Event& e : Kept()) events.push_back({{"event", e.name}, {"params", e.params}});
    return nlohmann::json::parse(events.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}
