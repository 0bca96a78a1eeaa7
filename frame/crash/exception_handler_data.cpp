/*
 * Builds the record that the crash reporter posts. Packages gathers device, build and time values
 * and places the log entry in logContent, v1 and v2; ToJson then writes the fields in a fixed
 * order. The two text helpers shape the version and the time zone offset for it.
 */
#include "frame/crash/exception_handler_data.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/time.h"
#include "frame/settings/ab_test.h"
#include "platform/bridge/qz_native.h"

// Only dots are removed and longer results are not cut: "2.0" becomes "2000", while "1.12.30"
// becomes "11230".
std::string ExceptionHandlerData::ConfVersionOf(std::string_view version) {
  std::string digits;
  for (const char c : version) {
    if (c != '.') digits += c;
  }
  while (digits.size() < 4) digits += '0';
  return digits;
}

std::string ExceptionHandlerData::TimeZoneText(std::chrono::seconds utcOffset) {
  const long long total = utcOffset.count();
  // Splitting the magnitude keeps minus signs out of the minutes and seconds: -12600 gives 3, 30
  // and 0, written as "-03:30:00".
  const long long magnitude = std::llabs(total);
  const std::string offset = fmt::format("{}{:02}:{:02}:{:02}", total < 0 ? "-" : "", magnitude / 3600,
                                         magnitude % 3600 / 60, magnitude % 60);
  std::string text = fmt::format("{:<30}", offset);  // the 30-wide, left-aligned field
  // Shortens whole hours: "08:00:00" becomes "08:00", with its 22 trailing blanks kept. "05:30:00"
  // has no ":00:00" and stays as it is.
  for (std::size_t at = text.find(":00:00"); at != std::string::npos; at = text.find(":00:00", at + 3)) {
    text.replace(at, 6, ":00");
  }
  // A negative offset already carries its sign, so only the others get a "+".
  return (text.find('-') != std::string::npos ? std::string(prefix) : std::string(prefix) + "+") + text;
}

ExceptionHandlerData ExceptionHandlerData::Packages(int type, const std::string& exceptionMessage,
                                                    const std::string& stackTrace) {
  ExceptionHandlerData data;
  QZNative& native = QZNative::Instance();
  data.udid = native.GetDeviceUID();
  data.appId = engine::Application::Identifier();
  data.deviceType = "Android";
  data.channel = native.GetChannelName();
  data.version = engine::Application::Version();
  // While the A/B test is open its own configuration version is reported instead of the one
  // derived from the build.
  data.confVersion = AbTest::IsOpenABTest ? AbTest::confVersion : ConfVersionOf(data.version);
  data.logType = "crash";
  data.logContent = stackTrace;
  data.deviceModel = engine::Device::model();
  data.osVersion = engine::Device::operatingSystem();
  const engine::CivilTime now = engine::WallClock::LocalNow();
  data.localTime = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                               now.minute, now.second);
  data.localTimeZone = TimeZoneText(engine::WallClock::UtcOffset());
  // The stack trace went into logContent above; v1 and v2 take the log type and the message, and
  // v3 to v8 stay empty.
  data.v1 = std::to_string(type);
  data.v2 = exceptionMessage;
  return data;
}

// ordered_json keeps insertion order, where the plain json type would sort the keys. Moving a line
// here changes the text that gets signed and sent.
nlohmann::ordered_json ExceptionHandlerData::ToJson() const {
  nlohmann::ordered_json json;
  json["udid"] = udid;
  json["appId"] = appId;
  json["deviceType"] = deviceType;
  json["channel"] = channel;
  json["version"] = version;
  json["confVersion"] = confVersion;
  json["logType"] = logType;
  json["logContent"] = logContent;
  json["deviceModel"] = deviceModel;
  json["osVersion"] = osVersion;
  json["localTime"] = localTime;
  json["localTimeZone"] = localTimeZone;
  json["v1"] = v1;
  json["v2"] = v2;
  json["v3"] = v3;
  json["v4"] = v4;
  json["v5"] = v5;
  json["v6"] = v6;
  json["v7"] = v7;
  json["v8"] = v8;
  return json;
}
