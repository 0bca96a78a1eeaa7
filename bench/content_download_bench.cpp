// A 16 MiB download from a static server on 127.0.0.1 into the data folder, with and
// without the speed limit (the limited run reports the rate it held), and 16 MiB of
// LZMA decoding.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "content/download/web_request_download.h"
#include "content/file/compress.h"
#include "engine/log.h"
#include "tests/support/static_file_server.h"

namespace {

constexpr std::size_t kSize = 16u << 20;

// Owns a temporary folder for one benchmark run and deletes it with its contents at the end of the
// scope. Copying is disabled because two owners would remove the same folder.
class BenchFolder {
 public:
  BenchFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "temple-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~BenchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Half noise, half runs: about what packed pictures and sounds look like to LZMA.
std::string Payload() {
  std::mt19937 random(5);
  std::string bytes(kSize, '\0');
  // Blocks of 4 KiB alternate: bytes 0 to 4095 are noise, 4096 to 8191 are 'p', and noise returns
  // at 8192.
  for (std::size_t i = 0; i < kSize; ++i) bytes[i] = static_cast<char>(i % 8192 < 4096 ? random() : 'p');
  return bytes;
}

void Download(benchmark::State& state) {
  engine::Log::SetOutputEnabled(false);
  const std::int64_t speedLimit = state.range(0);  // KB/s; 0: none
  test_support::StaticFileServer server;
  server.Publish("/p/big.bin", Payload(), std::chrono::system_clock::now());
  BenchFolder folder;
  WebRequestDownload download(server.BaseUrl() + "p/");
  double seconds = 0;
  for (auto _ : state) {
    // Removes the previous iteration's file so that the next download starts without it, before
    // the clock for the rate is read.
    std::filesystem::remove(folder.path() / "big.bin");
    const auto start = std::chrono::steady_clock::now();
    download.Start(folder.path().string(), "big.bin", 0, {}, {}, speedLimit);
    while (!download.isDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (download.errorCode() != WebRequestDownload::ErrorCodeEnum::None) state.SkipWithError("download failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
  // Three downloads of 16 MiB are 49,152 KiB; over 1.5 seconds in total that is 32,768 KiB/s, the
  // limit of the second run.
  state.counters["KiB/s held"] = static_cast<double>(state.iterations() * kSize) / 1024.0 / seconds;
}
// Real time is used because this thread mostly sleeps while it waits, so its processor time would
// say little about the transfer.
BENCHMARK(Download)->Arg(0)->Arg(32768)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void LzmaDecode(benchmark::State& state) {
  engine::Log::SetOutputEnabled(false);
  BenchFolder folder;
  {
    // The inner scope frees the payload before decoding, and the temporary stream closes at the
    // end of its statement, so the file is complete when it is compressed.
    const std::string plain = Payload();
    std::ofstream(folder.path() / "plain", std::ios::binary).write(plain.data(), static_cast<std::streamsize>(plain.size()));
  }
  Compress::CompressFile((folder.path() / "plain").string(), (folder.path() / "packed.7z").string());
  for (auto _ : state)
    if (!Compress::DecompressFile((folder.path() / "packed.7z").string(), (folder.path() / "out").string(), kSize))
      state.SkipWithError("decoding failed");
  // Counts decoded bytes, so the rate is that of the output and not of the packed input.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(LzmaDecode)->Unit(benchmark::kMillisecond);

}  // namespace
