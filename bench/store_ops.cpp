#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace
