#pragma once
// The marketing platform's native library: static methods of one named class, called
// fire-and-forget with text arguments. Nothing comes back. The desktop build has a
// stand-in that logs each call; tests install a recording one.
#include <memory>
#include <string>
#include <vector>

class MarketingLibrary {
 public:
  virtual ~MarketingLibrary() = default;
  virtual void CallStatic(const std::string& className, const std::string& method,
                          const std::vector<std::string>& arguments) = 0;
};

// Which library the calls reach. Looked up at every call; with none installed the calls
// go to the desktop stand-in.
class MarketingPlatform {
 public:
  static void Install(std::unique_ptr<MarketingLibrary> library);
  static void Uninstall();
  static MarketingLibrary& Library();
};
