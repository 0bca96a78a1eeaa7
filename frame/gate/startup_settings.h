#pragma once
// Deployment settings of the start-up, read from the resource "Settings/StartupSettings"
// on first use: the scheme and host of the status service that answers the ad-timings
// request, that request's time-out, and the publisher analytics' application key.
// Tests and hosts may configure other values.
#include <string>

struct StartupSettings {
  std::string statusServiceBase;  // "https://host[:port]", no trailing slash
  double adParamTimeoutSeconds = 15;
  std::string analyticsAppKey;  // never logged

  static const StartupSettings& Current();
  static void Configure(StartupSettings settings);
  // The values of the resource; defaults for whatever it lacks.
  static StartupSettings FromResources();
};
