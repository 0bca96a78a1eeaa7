// The generator as the build runs it: images at their native sizes, the atlas file, and
// a refusal that stops the build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a run that did not end by a normal exit, so it can never be taken for
// the 0 or 1 that the tests expect.
struct ToolRun {
  int status = -1;
  std::string out;
};

// The command goes through the shell, with the paths in single quotes so that spaces in them
// survive. The error stream is joined to the output, so fault messages reach run.out as well.
ToolRun Atlasgen(const fs::path& manifest, const fs::path& outRoot) {
  const std::string command = std::string(ATLASGEN_BIN) + " --manifest '" + manifest.string() +
                              "' --resource-folder UI/Atlas/Kit --out-root '" + outRoot.string() + "' --rsvg " +
                              RSVG_CONVERT + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 4096> buffer{};
  // Reads until the tool closes its end, and only then is pclose called to wait for it. Each round
  // appends just the n bytes received, so nothing left from an earlier round gets in.
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  // pclose gives a wait status and not the exit code itself, so the code has to be unpacked from
  // it.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The width and height a PNG's header states.
std::array<unsigned, 2> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A PNG starts with 8 signature bytes, then the length and type of its first chunk at 4 bytes
  // each, so the width is at byte 16 and the height at 20. The zeros make a missing file read as 0
  // x 0.
  std::array<unsigned char, 24> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  // PNG numbers have the high byte first: 0, 0, 0, 200 is 200. Each byte is made unsigned before
  // the shift, so a high top byte cannot reach a sign bit.
  auto be32 = [&](size_t at) {
    return (unsigned{header[at]} << 24) | (unsigned{header[at + 1]} << 16) | (unsigned{header[at + 2]} << 8) |
           header[at + 3];
  };
  return {be32(16), be32(20)};
}

class AtlasgenRun : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) { std::ofstream(source_.path() / name) << text; }

  TempDir source_, built_;
};

TEST_F(AtlasgenRun, RasterisesEachDrawingAtItsSizeAndWritesTheAtlas) {
  Write("bar.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="40"><rect x="2" y="2" width="196" height="36" rx="18" fill="#6A9A66" stroke="#3F6B47" stroke-width="4"/></svg>)");
  Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="44" height="44"><circle cx="22" cy="22" r="20" fill="#E2483A"/></svg>)");
  Write("atlas.json", R"({"sprites": [{"name": "bar", "border": [20, 18, 20, 18]}, {"name": "dot"}],
                          "pending": {"size": [120, 120], "names": ["4001"]}})");
  const fs::path images = built_.path() / "UI/Atlas/Kit";
  fs::create_directories(images);
  // Planted before the run to show that the tool clears out images whose sprite is no longer
  // listed.
  std::ofstream(images / "gone.png") << "a sprite taken off the list";

  const ToolRun run = Atlasgen(source_.path() / "atlas.json", built_.path());
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(PngSize(images / "bar.png"), (std::array<unsigned, 2>{200, 40}));
  EXPECT_EQ(PngSize(images / "dot.png"), (std::array<unsigned, 2>{44, 44}));
  EXPECT_FALSE(fs::exists(images / "gone.png"));
  // A pending sprite gets no image but still has its entry, which makes three sprites in the atlas
  // file from two drawings.
  EXPECT_FALSE(fs::exists(images / "4001.png"));
  std::ifstream atlasFile(built_.path() / "UI/Atlas/Kit.json");
  const auto atlas = nlohmann::json::parse(atlasFile);
  ASSERT_EQ(atlas["sprites"].size(), 3u);
  EXPECT_EQ(atlas["sprites"][0]["border"], nlohmann::json::parse("[20, 18, 20, 18]"));
  EXPECT_EQ(atlas["sprites"][1]["file"], "UI/Atlas/Kit/dot.png");
}

TEST_F(AtlasgenRun, AFaultStopsTheBuildNamingTheList) {
  Write("atlas.json", R"({"sprites": [{"name": "missing"}]})");
  const ToolRun run = Atlasgen(source_.path() / "atlas.json", built_.path());
  // Exactly 1, so a crash (-1) or a command the shell cannot find (127) does not pass as a
  // refusal.
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, testing::HasSubstr("atlas.json: sprite \"missing\": no drawing"));
  EXPECT_FALSE(fs::exists(built_.path() / "UI/Atlas/Kit.json"));
}

TEST_F(AtlasgenRun, ADrawingRsvgCannotReadStopsTheBuildNamingIt) {
  // The root tag is complete and states 10 x 10, so the size can be read; the damage is in the
  // rectangle after it, and so it is left to the rasteriser to fail.
  Write("torn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="4")");
  Write("atlas.json", R"({"sprites": [{"name": "torn"}]})");
  const ToolRun run = Atlasgen(source_.path() / "atlas.json", built_.path());
  EXPECT_EQ(run.status, 1);
  // Checked apart from the next text, so whatever the message says between the two is left free.
  EXPECT_THAT(run.out, testing::HasSubstr("torn.svg: "));
  EXPECT_THAT(run.out, testing::HasSubstr("could not rasterise it"));
}

}  // namespace
