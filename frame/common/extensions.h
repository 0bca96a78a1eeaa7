#pragma once
// Small helpers of the base library over collections, folders and dates.
#include <iterator>
#include <string>

#include "engine/clock.h"

class Extensions {
 public:
  // A missing collection counts as empty.
  template <class C>
  static bool IsEmpty(const C* collection) {
    return collection == nullptr || std::empty(*collection);
  }
  template <class C>
  static bool IsEmpty(const C& collection) {
    return std::empty(collection);
  }
  template <class C>
  static bool IsNotEmpty(const C* collection) {
    return !IsEmpty(collection);
  }
  template <class C>
  static bool IsNotEmpty(const C& collection) {
    return !IsEmpty(collection);
  }

  // Moves every file below `source` to the same relative path below `target` (folders
  // made as needed, a file already there replaced), then deletes `source` with whatever
  // is left in it. Trailing "/", "\" and blanks of either path are ignored. Throws
  // std::filesystem::filesystem_error when a move fails.
  static void MoveDirectory(const std::string& source, const std::string& target);

  // "20240305140709": the year unpadded, then month, day, hour, minute and second with two
  // digits each.
  static std::string GetOstrelDateString(const engine::CivilTime& time);
};
