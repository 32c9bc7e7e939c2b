#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/store/settings_store.h"

namespace {

// A store in a fresh temporary folder, holding roughly what a played save holds.
class BenchStore : public dd::bench::TempSettingsFile {
 public:
  BenchStore() : TempSettingsFile("store") {
    for (int i = 0; i < 600 && get(); ++i) get()->SetInt("item" + std::to_string(i), i);
    if (get()) get()->Flush();
  }
};

void BM_SetInt(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("no store");
  const std::string key = "data_Money";
  int value = 0;
  for (auto _ : state) bench.get()->SetInt(key, ++value);
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("no store");
  const std::string key = "item300";
  for (auto _ : state) benchmark::DoNotOptimize(bench.get()->GetInt(key));
}
BENCHMARK(BM_GetInt);

// What a save point costs: one changed key, then the flush that makes it power-safe.
void BM_SetThenFlush(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("no store");
  int value = 0;
  for (auto _ : state) {
    bench.get()->SetInt("data_Money", ++value);
    bench.get()->Flush();
  }
}
BENCHMARK(BM_SetThenFlush);

// Screens flush often; with nothing new since the last flush it must cost next to nothing.
void BM_FlushWithNothingNew(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("no store");
  for (auto _ : state) bench.get()->Flush();
}
BENCHMARK(BM_FlushWithNothingNew);

// A durable save beside what the disk itself takes for one: a page written with pwrite and
// synced with fdatasync in the same folder, taken in turns so that both meet the same disk. The
// raw page cycles over a file as long as the store's log grows before it is folded in, as the
// log's own pages do once the game has played a while.
void BM_DurableSaveAgainstTheDisk(benchmark::State& state) {
  BenchStore bench;
  if (!bench.get()) return state.SkipWithError("no store");
  const std::string raw = bench.Folder() + "/raw.bin";
  const int fd = open(raw.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return state.SkipWithError("no raw file");
  constexpr int kPage = 4096 + 24;  // a log frame: its header and one page
  constexpr int kPages = 1000;      // the log's length when SQLite folds it in
  const std::vector<char> page(kPage, 'p');
  for (int i = 0; i < kPages; ++i) {
    if (pwrite(fd, page.data(), page.size(), static_cast<off_t>(i) * kPage) != kPage) {
      close(fd);
      return state.SkipWithError("cannot write the raw file");
    }
  }
  fdatasync(fd);
  // Past the log's first fold, as in a game played for a while.
  int value = 0;
  for (int i = 0; i < 2 * kPages; ++i) {
    bench.get()->SetInt("data_Money", ++value);
    bench.get()->Flush();
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> disk;
  std::vector<double> save;
  int at = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(pwrite(fd, page.data(), page.size(), static_cast<off_t>(at) * kPage));
    fdatasync(fd);
    const auto between = Clock::now();
    bench.get()->SetInt("data_Money", ++value);
    bench.get()->Flush();
    const auto end = Clock::now();
    at = (at + 1) % kPages;
    disk.push_back(std::chrono::duration<double, std::micro>(between - start).count());
    save.push_back(std::chrono::duration<double, std::micro>(end - between).count());
  }
  close(fd);
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  if (disk.empty()) return;
  state.counters["disk_us"] = median(disk);
  state.counters["save_us"] = median(save);
  state.counters["ratio"] = median(save) / median(disk);
}
BENCHMARK(BM_DurableSaveAgainstTheDisk)->Iterations(2000);

}  // namespace
