#include "platform/analytics/install_request.h"

#include <fmt/format.h>

#include "platform/analytics/fendrake_sign.h"

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string WithoutAll(std::string text, std::string_view removed) {
  for (auto at = text.find(removed); at != std::string::npos; at = text.find(removed, at)) text.erase(at, removed.size());
  return text;
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte))
      out += c;
    else
      out += fmt::format("%{:02X}", byte);
  }
  return out;
}

InstallRequest BuildInstallRequest(const InstallRequestFields& fields, std::string_view installBase,
                                   std::string_view appKey) {
  InstallRequest request;
  request.query = fmt::format("{}?id={}&network={}&country=CN&deviceName={}&osName=android&osVersion={}",
                              PercentEncoded(fields.appId), PercentEncoded(fields.deviceId),
                              PercentEncoded(fields.channel), PercentEncoded(fields.deviceType),
                              PercentEncoded(WithoutAll(fields.osFullName, "Android ")));
  request.url = std::string(installBase) + request.query;
  request.sign = FendrakeSign(request.query, appKey);
  return request;
}
