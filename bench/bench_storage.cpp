// Save records and stored settings on the real disk. The fsync:0 runs switch
// durability off to show how much of each figure is the flush to disk.
//
// Files go to a fresh folder under $CW_BENCH_DIR (or the system temp folder);
// point it at the disk the game's data lives on, since a RAM disk hides fsync.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/record_file.h"
#include "platform/io/serializer.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"

namespace cw {
namespace {
namespace fs = std::filesystem;

class BenchFolder {
 public:
  BenchFolder() {
    const char* base = std::getenv("CW_BENCH_DIR");
    std::string pattern =
        ((base != nullptr && base[0] != '\0') ? fs::path(base) : fs::temp_directory_path()) /
        "cw-bench-XXXXXX";
    path_ = ::mkdtemp(pattern.data());
    PlayerPrefs::Close();
    Storage::SetDataDir(path_);
  }
  ~BenchFolder() {
    PlayerPrefs::Close();
    Storage::SetFsyncEnabled(true);
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct PhotoSaveData : SaveRecord {
  std::vector<std::uint8_t> pixels;
  template <class A>
  void Fields(A& a) {
    a("pixels", pixels);
  }
};

struct CoinSaveData : SaveRecord {
  int coinAmount = 0;
  std::string lastCandle;
  std::vector<int> unlockedMolds;
  template <class A>
  void Fields(A& a) {
    a("coinAmount", coinAmount);
    a("lastCandle", lastCandle);
    a("unlockedMolds", unlockedMolds);
  }
};

template <class T>
void SaveAndLoad(benchmark::State& state, const T& record, std::string_view type) {
  BenchFolder folder;
  Storage::SetFsyncEnabled(state.range(0) != 0);
  const fs::path file = folder.path() / "record.dat";
  for (auto _ : state) {
    RecordFile::Save(file, record, type);
    auto loaded = RecordFile::Load<T>(file, type);
    if (!loaded) state.SkipWithError("record did not load back");
    benchmark::DoNotOptimize(loaded);
  }
}

void BM_RecordSaveLoad_1MB(benchmark::State& state) {
  PhotoSaveData photo;
  photo.pixels.resize(1 << 20);
  for (std::size_t i = 0; i < photo.pixels.size(); ++i) {
    photo.pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
  }
  SaveAndLoad(state, photo, "PhotoSaveData");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(photo.pixels.size()));
}
BENCHMARK(BM_RecordSaveLoad_1MB)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RecordSaveLoad_Small(benchmark::State& state) {
  CoinSaveData coins;
  coins.coinAmount = 1250;
  coins.lastCandle = "Amber Dusk";
  coins.unlockedMolds = {1, 2, 3, 5, 8};
  SaveAndLoad(state, coins, "CoinSaveData");
}
BENCHMARK(BM_RecordSaveLoad_Small)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("setting." + std::to_string(i));
  return keys;
}

// 10,000 reads of 100 keys the game has already read once (the usual case).
void BM_PlayerPrefs_GetInt10k(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys(100);
  for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
  for (auto _ : state) {
    long sum = 0;
    for (int i = 0; i < 10000; ++i) sum += PlayerPrefs::GetInt(keys[i % keys.size()]);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlayerPrefs_GetInt10k)->Unit(benchmark::kMillisecond);

// 10,000 first reads of distinct keys right after opening: every one is a query.
void BM_PlayerPrefs_GetInt10kCold(benchmark::State& state) {
  BenchFolder folder;
  const auto keys = Keys(10000);
  Storage::SetFsyncEnabled(false);  // only to fill the table quickly
  PlayerPrefs::Close();
  for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
  Storage::SetFsyncEnabled(true);
  for (auto _ : state) {
    state.PauseTiming();
    PlayerPrefs::Close();
    PlayerPrefs::HasKey("open");  // opening is not what this measures
    state.ResumeTiming();
    long sum = 0;
    for (const auto& key : keys) sum += PlayerPrefs::GetInt(key);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlayerPrefs_GetInt10kCold)->Unit(benchmark::kMillisecond);

void BM_PlayerPrefs_SetInt1k(benchmark::State& state) {
  BenchFolder folder;
  Storage::SetFsyncEnabled(state.range(0) != 0);
  const auto keys = Keys(100);
  int value = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) PlayerPrefs::SetInt(keys[i % keys.size()], ++value);
  }
}
BENCHMARK(BM_PlayerPrefs_SetInt1k)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
