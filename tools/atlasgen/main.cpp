// atlasgen --manifest <atlas.json> --resource-folder <UI/Atlas/Game> --out-root <dir> --rsvg <rsvg-convert>
//
// Rasterises every drawing an atlas list names into <out-root>/<resource-folder>/<name>.png
// at its native size and writes the atlas file the engine reads,
// <out-root>/<resource-folder>.json. Any fault stops the build, naming the file.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/atlasgen/atlas_manifest.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with its arguments (no shell), true when it exits with 0.
bool Run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
  for (const char* required : {"--manifest", "--resource-folder", "--out-root", "--rsvg"})
    if (options[required].empty()) {
      std::cerr << "usage: atlasgen --manifest <atlas.json> --resource-folder <UI/Atlas/Name> --out-root <dir> "
                   "--rsvg <rsvg-convert>\n";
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
  for (const auto& sprite : sprites) {
    if (sprite.pending) continue;
    const fs::path png = images / (sprite.name + ".png");
    made.insert(png);
    if (UpToDate(png, sprite.svg)) continue;
    if (!Run({options["--rsvg"], "--width", std::to_string(sprite.size.width), "--height",
              std::to_string(sprite.size.height), "--format", "png", "--output", png.string(), sprite.svg.string()})) {
      std::cerr << sprite.svg.string() << ": " << options["--rsvg"] << " could not rasterise it\n";
      return 1;
    }
  }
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
