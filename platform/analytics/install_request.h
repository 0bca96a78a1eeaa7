#pragma once
// The one-time install request: a GET whose query part starts with the application id and
// whose "sign" covers exactly that query part as it is sent. Every value is
// percent-encoded where it holds more than unreserved characters.
#include <string>
#include <string_view>

struct InstallRequestFields {
  std::string appId;
  std::string deviceId;
  std::string channel;
  std::string deviceType;  // the BI-style device type
  std::string osFullName;  // "Android 12" and the like
};

struct InstallRequest {
  std::string query;  // "<appId>?id=...&osVersion=..."
  std::string url;    // the install base followed by the query
  std::string sign;
};

InstallRequest BuildInstallRequest(const InstallRequestFields& fields, std::string_view installBase,
                                   std::string_view appKey);

// Every byte but the unreserved characters (letters, digits, "-", ".", "_", "~") as %XX.
std::string PercentEncoded(std::string_view text);
