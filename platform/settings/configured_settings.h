#pragma once
// A deployment settings record that is read from its resource file on first use
// (`Settings::FromResources()`) and that a test or a host may replace with values of its
// own; the record stays for the process.
#include <optional>
#include <utility>

template <class Settings>
class ConfiguredSettings {
 public:
  static const Settings& Current() {
    if (!Active()) Active() = Settings::FromResources();
    return *Active();
  }
  static void Configure(Settings settings) { Active() = std::move(settings); }

 private:
  static std::optional<Settings>& Active() {
    static std::optional<Settings> settings;
    return settings;
  }
};
