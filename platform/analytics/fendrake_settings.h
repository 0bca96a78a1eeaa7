#pragma once
// Deployment settings of the analytics client, read from the resource
// "Settings/AnalyticsSettings" on first use ({"trackBaseUrl": "https://host[:port]"}),
// and its request time-outs. Tests and hosts may configure other values.
#include <string>

struct FendrakeSettings {
  std::string trackBaseUrl;  // scheme and host of the tracking service, no trailing slash
  double postTimeoutSeconds = 40;
  double installTimeoutSeconds = 40;

  static const FendrakeSettings& Current();
  static void Configure(FendrakeSettings settings);
  // The values of the resource; defaults for whatever it lacks.
  static FendrakeSettings FromResources();
};
