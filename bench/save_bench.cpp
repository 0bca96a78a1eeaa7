// Saves and loads of late-game records of 10, 30 and 60 KB of JSON: the whole save as the
// main thread sees it (spread over every save), and its stages apart (the copy of the
// record, the JSON text, the scramble with Triple-DES and Base64, the commit to the
// file-backed store).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/prefs.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/crypto/crypt_utils.h"
#include "frame/save/save_codec.h"
#include "frame/save/save_json_writer.h"
#include "frame/save/user_data_manager.h"
#include "late_game.h"

namespace {

constexpr long kSizes[] = {10 << 10, 30 << 10, 60 << 10};

void Sizes(benchmark::internal::Benchmark* b) {
  for (const long size : kSizes) b->Arg(size);
  b->Unit(benchmark::kMicrosecond);
}

void BM_Save(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, static_cast<std::size_t>(state.range(0)));
  bench::Spread spread;
  for (auto _ : state) bench::Timed(spread, [&] { store.SaveUserData(); });
  engine::Prefs::Flush();
  spread.Report(state);
  state.SetLabel(std::to_string(engine::Prefs::GetString(UserDataManager::key_userData).size()) + " stored bytes");
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_Save)->Apply(Sizes)->Iterations(bench::Smoke() ? 3 : 1000);

void BM_SaveStageJson(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SaveJsonWriter::Write(store.MyUserData()));
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_SaveStageJson)->Apply(Sizes);

void BM_SaveStageCopy(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    UserData copy = store.MyUserData();
    benchmark::DoNotOptimize(copy);
  }
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_SaveStageCopy)->Apply(Sizes);

void BM_SaveStageCipher(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, static_cast<std::size_t>(state.range(0)));
  const std::string json = SaveJsonWriter::Write(store.MyUserData());
  const CryptSettings& settings = CryptSettings::Current();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        CryptUtils::Encrypt(json, settings.saveCipherKey, settings.saveCipherVector, CryptUtils::EncryptType::C));
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_SaveStageCipher)->Apply(Sizes);

// The commit itself, as a store without the writer makes it (the writer also flushes it to
// the disk, which BM_SaveUntilOnDisk includes).
void BM_SaveStageCommit(benchmark::State& state) {
  bench::StoreFolder folder;
  engine::Prefs::StopWriter();
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, static_cast<std::size_t>(state.range(0)));
  const std::string stored = SaveCodec::Encode(store.MyUserData());
  for (auto _ : state) {
    engine::Prefs::Batch batch;
    engine::Prefs::SetString("FD_Coin", "98765432109876543210987654321.25");
    engine::Prefs::SetString(UserDataManager::key_userData, stored);
    engine::Prefs::SetInt("encrypted", 1);
    benchmark::DoNotOptimize(batch.Commit());
  }
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_SaveStageCommit)->Apply(Sizes);

// A save and the wait until the writer has it on the disk: what leaving the game costs.
void BM_SaveUntilOnDisk(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    store.SaveUserData();
    engine::Prefs::Flush();
  }
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_SaveUntilOnDisk)->Apply(Sizes);

void BM_Load(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, static_cast<std::size_t>(state.range(0)));
  store.SaveUserData();
  engine::Prefs::Flush();
  UserDataManager::IsSaveData = false;
  for (auto _ : state) {
    store.LoadData();
    benchmark::DoNotOptimize(store.MyUserData().star);
  }
}
BENCHMARK(BM_Load)->Apply(Sizes);

}  // namespace
