#pragma once
// Fixture records for play tests: a plain JSON save record, in the record's own field
// names (what `dump record` prints), stored through the game's save codec before the game
// starts, so that a run can begin with the tutorial done, rooms open and monks at work.
#include <filesystem>
#include <optional>
#include <string>

#include "frame/save/user_data.h"

class RecordFixture {
 public:
  // The record in the file, read as a stored save is read, except that it is no first run
  // unless it says so (`"isFirstEnterGame": true`); none, with `error` naming the file
  // (and the line and column of broken JSON), when it cannot be.
  static std::optional<UserData> Read(const std::filesystem::path& file, std::string& error);
  // Adds `dump record` (the record as it would be saved now) and its values
  // ("record.star >= 3") to the harness.
  static void RegisterHarnessDump();
};
