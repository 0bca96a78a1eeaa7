/*
 * Adds up elapsed seconds in TotalTime and, when there is a key, keeps the sum in the preferences.
 * Each addition moves Time to now, so no interval counts twice.
 */
#include "frame/timing/game_timer.h"

#include <charconv>
#include <fmt/format.h>

#include "engine/prefs.h"

GameTimer::GameTimer(std::string key) : Time(LocalClockNow()), savekey(std::move(key)) {
  if (savekey.empty()) return;
  const std::string stored = engine::Prefs::GetString(savekey, "0");
  double parsed = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), parsed);
  // The whole text must be a number: "12.5s" starts the total at 0.
  TotalTime = ec == std::errc() && end == stored.data() + stored.size() ? parsed : 0;
}

void GameTimer::AddElapsed() {
  const LocalStamp now = LocalClockNow();
  TotalTime += SecondsBetween(Time, now);
  Time = now;
}

// Moves Time without adding, so the pause before it is not counted.
void GameTimer::TimeStart() {
  IsEnd = false;
  Time = LocalClockNow();
}

void GameTimer::TimeEnd() {
  IsEnd = true;
  AddElapsed();
  SaveTime(false);
}

void GameTimer::SaveTime(bool IsGet) {
  if (IsGet && !IsEnd) AddElapsed();
  if (savekey.empty()) return;
  engine::Prefs::SetString(savekey, fmt::format("{}", TotalTime));
  engine::Prefs::Save();
}

int GameTimer::GetTotalTime() {
  if (!IsEnd) {
    AddElapsed();
    // Passes false because the elapsed time was added just above.
    SaveTime(false);
  }
  return static_cast<int>(TotalTime);
}

void GameTimer::ResetTime() {
  Time = LocalClockNow();
  TotalTime = 0;
  SaveTime(false);
}
