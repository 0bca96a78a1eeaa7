#pragma once
// The device facts of the "$install" event. The engine knows the operating system, the
// model, the screen and the language; the processor, memory and graphics facts are
// whatever the host configures (empty texts and 0 until it does).
#include <string>

struct FendrakeDeviceFacts {
  std::string os;
  std::string deviceName;
  std::string deviceModel;
  std::string cpuType;
  int memoryMb = 0;
  std::string gpuName;
  int gpuMemoryMb = 0;
  std::string gpuType;
  std::string gpuVersion;
  std::string language;  // the settings asset's language name in lower case
  int screenWidth = 0;
  int screenHeight = 0;
  std::string timeZoneName;  // the standard name of the device's time zone

  // The configured facts, else those the engine gives now.
  static FendrakeDeviceFacts Current();
  static void Configure(FendrakeDeviceFacts facts);
  static void UseEngine();
  static FendrakeDeviceFacts FromEngine();
};
