// atlasgen --manifest <atlas.json> --resource-folder <UI/Atlas/Game> --out-root <dir> --rsvg <rsvg-convert>
//
// Rasterises every drawing an atlas list names into <out-root>/<resource-folder>/<name>.png
// at its native size and writes the atlas file the engine reads,
// <out-root>/<resource-folder>.json. Any fault stops the build, naming the file.
// Drawings are rasterised a few at a time (--jobs, by default half the machine's cores
// up to eight), and only those newer than their image.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/atlasgen/atlas_manifest.h"

namespace {

namespace fs = std::filesystem;

// Starts the program with its arguments (no shell); the child's id, or -1.
pid_t Start(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

struct Job {
  std::vector<std::string> command;
  fs::path svg, png;
};

// Runs the jobs, at most `parallel` at once; the jobs whose program failed.
std::vector<const Job*> RunAll(const std::vector<Job>& jobs, unsigned parallel) {
  std::map<pid_t, const Job*> running;
  std::vector<const Job*> failed;
  size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && running.size() < parallel) {
      const pid_t child = Start(jobs[next].command);
      if (child < 0) {
        failed.push_back(&jobs[next]);
      } else {
        running[child] = &jobs[next];
      }
      ++next;
    }
    if (running.empty()) continue;
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0) break;
    const auto it = running.find(done);
    if (it == running.end()) continue;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(it->second);
    running.erase(it);
  }
  return failed;
}

unsigned DefaultJobs() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u); }

// The image is made again only when its drawing is newer.
bool UpToDate(const fs::path& png, const fs::path& svg) {
  std::error_code a, b;
  const auto made = fs::last_write_time(png, a), drawn = fs::last_write_time(svg, b);
  return !a && !b && made >= drawn;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  unsigned parallel = DefaultJobs();
  if (!options["--jobs"].empty()) {
    parallel = static_cast<unsigned>(std::max(1, std::atoi(options["--jobs"].c_str())));
  }
  for (const char* required : {"--manifest", "--resource-folder", "--out-root", "--rsvg"})
    if (options[required].empty()) {
      std::cerr << "usage: atlasgen --manifest <atlas.json> --resource-folder <UI/Atlas/Name> --out-root <dir> "
                   "--rsvg <rsvg-convert> [--jobs N]\n";
      return 2;
    }
  std::vector<atlasgen::Fault> faults;
  const auto sprites = atlasgen::ReadManifest(options["--manifest"], faults);
  for (const auto& fault : faults) std::cerr << fault.message << "\n";
  if (!faults.empty()) return 1;

  const std::string folder = options["--resource-folder"];
  const fs::path images = fs::path(options["--out-root"]) / folder;
  std::error_code ec;
  fs::create_directories(images, ec);
  if (ec) {
    std::cerr << images.string() << ": " << ec.message() << "\n";
    return 1;
  }
  std::set<fs::path> made;
  std::vector<Job> jobs;
  for (const auto& sprite : sprites) {
    if (sprite.pending) continue;
    const fs::path png = images / (sprite.name + ".png");
    made.insert(png);
    if (UpToDate(png, sprite.svg)) continue;
    jobs.push_back({{options["--rsvg"], "--width", std::to_string(sprite.size.width), "--height",
                     std::to_string(sprite.size.height), "--format", "png", "--output", png.string(),
                     sprite.svg.string()},
                    sprite.svg, png});
  }
  const std::vector<const Job*> failed = RunAll(jobs, parallel);
  for (const Job* job : failed) {
    std::cerr << job->svg.string() << ": " << options["--rsvg"] << " could not rasterise it\n";
    // A half-written image must not pass for an up-to-date one on the next build.
    fs::remove(job->png, ec);
  }
  if (!failed.empty()) return 1;
  // A sprite taken off the list takes its image with it.
  for (const auto& file : fs::directory_iterator(images, ec))
    if (file.path().extension() == ".png" && !made.contains(file.path())) fs::remove(file.path(), ec);
  const fs::path atlas = fs::path(options["--out-root"]) / (folder + ".json");
  std::ofstream out(atlas, std::ios::binary | std::ios::trunc);
  if (!(out << atlasgen::AtlasJson(sprites, folder)) || !out.flush()) {
    std::cerr << atlas.string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}
