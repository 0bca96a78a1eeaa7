#include "platform/analytics/fendrake_device_facts.h"

#include <cctype>
#include <ctime>
#include <optional>
#include <utility>

#include "engine/device.h"
#include "engine/input.h"
#include "platform/platform_hooks.h"

namespace {

std::optional<FendrakeDeviceFacts>& Configured() {
  static std::optional<FendrakeDeviceFacts> facts;
  return facts;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string StandardTimeZoneName() {
  tzset();
  return tzname[0] ? tzname[0] : "";
}

}  // namespace

FendrakeDeviceFacts FendrakeDeviceFacts::FromEngine() {
  FendrakeDeviceFacts facts;
  facts.os = engine::Device::operatingSystem();
  facts.deviceName = engine::Device::model();
  facts.deviceModel = engine::Device::model();
  facts.language = Lowered(engine::Device::LanguageName(PlatformHooks::GameLanguage().value_or(engine::SystemLanguage::English)));
  facts.screenWidth = engine::Screen::width();
  facts.screenHeight = engine::Screen::height();
  facts.timeZoneName = StandardTimeZoneName();
  return facts;
}

FendrakeDeviceFacts FendrakeDeviceFacts::Current() { return Configured() ? *Configured() : FromEngine(); }
void FendrakeDeviceFacts::Configure(FendrakeDeviceFacts facts) { Configured() = std::move(facts); }
void FendrakeDeviceFacts::UseEngine() { Configured().reset(); }
