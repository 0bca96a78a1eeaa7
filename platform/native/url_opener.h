#pragma once
// Opens an address with the desktop's opener (xdg-open, started with an argument list,
// never through a shell). Tests replace the opener.
#include <functional>
#include <string>

class UrlOpener {
 public:
  using Opener = std::function<void(const std::string& url)>;
  static void Open(const std::string& url);
  // None restores the desktop opener.
  static void SetOpener(Opener opener);
};
