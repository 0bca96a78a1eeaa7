#pragma once
// Files of the install: the streaming-assets folder beside the built-in resources.
#include <filesystem>
#include <string>

class FileHelper {
 public:
  // "StreamingAssets" under the resource root.
  static std::filesystem::path StreamingAssetsPath();

  // The UTF-8 text of a file below the streaming-assets folder; the empty text, with
  // "File not exist at: <path>" logged, when there is none.
  static std::string ReadStreamingAssetsFileAllText(const std::string& path);
};
