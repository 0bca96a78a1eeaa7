#include "platform/native/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "engine/log.h"

extern char** environ;

namespace {

void OpenWithXdg(const std::string& url) {
  // An address starting with "-" would be read as an option of the opener.
  if (url.empty() || url.front() == '-') {
    engine::Log::Warning("Refusing to open the address \"" + url + "\"");
    return;
  }
  std::string program = "xdg-open";
  std::string arg = url;
  std::vector<char*> argv{program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    engine::Log::Warning("Could not start xdg-open for " + url);
    return;
  }
  // Reaped off the main thread: some openers stay until the browser closes.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

UrlOpener::Opener& Current() {
  static UrlOpener::Opener opener;
  return opener;
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
  if (Current())
    Current()(url);
  else
    OpenWithXdg(url);
}

void UrlOpener::SetOpener(Opener opener) { Current() = std::move(opener); }
