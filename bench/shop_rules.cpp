#include <benchmark/benchmark.h>

#include "characters/player_stats.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "shop/party_rules.h"
#include "shop/shop_goods.h"
#include "shop/treasure_box.h"
#include "state/info.h"

namespace {

// One Buy press as the screen runs it: the active hero rebuilt for its capacity, then the
// purchase with its writes and flush.
void BM_BuyPotion(benchmark::State& state) {
  dd::MemoryStore store;
  dd::Info info;
  info.active[0] = true;
  info.level[0] = 10;
  for (auto _ : state) {
    info.money = dd::kGoodPrice;
    info.hpPotions = 0;
    const int totalCon = dd::BuildPlayerStats(info, store, 0).totalCon;
    benchmark::DoNotOptimize(dd::BuyGood(dd::kCellHpPotion, totalCon, info, store));
  }
}
BENCHMARK(BM_BuyPotion);

// A whole climb from level 1 to the top, one press a level.
void BM_LevelClimb(benchmark::State& state) {
  dd::MemoryStore store;
  dd::Info info;
  for (auto _ : state) {
    info.money = 1000000;
    store.SetInt("data_cha00_Lv", 1);
    for (int press = 1; press < dd::kMaxCharacterLevel; ++press) {
      benchmark::DoNotOptimize(dd::LevelUpActive(info, store));
    }
  }
}
BENCHMARK(BM_LevelClimb);

// The box's fifteen roulette steps and its prize draw.
void BM_BoxShowDraws(benchmark::State& state) {
  dd::LibcRng rng;
  rng.Seed(1700000000);
  for (auto _ : state) {
    int icon = -1;
    for (int step = 0; step < dd::kRouletteSteps; ++step) icon = dd::RouletteIcon(rng, false, icon);
    benchmark::DoNotOptimize(dd::DrawBoxPrize(rng, false));
  }
}
BENCHMARK(BM_BoxShowDraws);

}  // namespace
