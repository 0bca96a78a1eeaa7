#pragma once
// One crash record as the log service reads it: the device, the build and the message,
// every value a text, keyed by field name in this order.
#include <chrono>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct ExceptionHandlerData {
  std::string udid;
  std::string appId;
  std::string deviceType;
  std::string channel;
  std::string version;
  std::string confVersion;
  std::string logType;
  std::string logContent;
  std::string deviceModel;
  std::string osVersion;
  std::string localTime;
  std::string localTimeZone;
  std::string v1, v2, v3, v4, v5, v6, v7, v8;

  static constexpr std::string_view dataFmt = "{0,-30}";
  static constexpr std::string_view prefix = "GMT";

  // type is the engine's log type (0 error, 1 assertion, 4 failure).
  static ExceptionHandlerData Packages(int type, const std::string& exceptionMessage, const std::string& stackTrace);

  // The build's version without its dots, padded with "0" to four digits ("1.1.3" -> "1130").
  static std::string ConfVersionOf(std::string_view version);
  // "GMT+08:00" or "GMT-05:00" (whole hours), "GMT+05:30:00" otherwise, then the blanks
  // of the 30-wide field the offset was written into.
  static std::string TimeZoneText(std::chrono::seconds utcOffset);

  nlohmann::ordered_json ToJson() const;
};
