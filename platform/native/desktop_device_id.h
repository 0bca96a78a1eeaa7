#pragma once
// The desktop's device id: made once and kept in the player's data folder, so it stays the
// same across runs. Without a data folder it lasts for the process.
#include <filesystem>
#include <string>

class DesktopDeviceId {
 public:
  explicit DesktopDeviceId(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::string& Get();

  static constexpr const char* kFileName = "device_id";

 private:
  std::filesystem::path folder_;
  std::string id_;
};
