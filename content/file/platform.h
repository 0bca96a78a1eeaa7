#pragma once
// The two platform folders as the content layer sees them: the install's read-only data
// folder and the app's writable data folder, read from the engine when first asked and
// kept for the process.
#include <string>

class Platform {
 public:
  static const std::string& STREAMING_ASSETS_PATH();
  static const std::string& PERSISTENT_DATA_PATH();
  // Reads both again at the next use (a test that moves the engine's folders).
  static void Forget();
};
