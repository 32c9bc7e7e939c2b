#include <benchmark/benchmark.h>

#include "items/item_generator.h"
#include "items/item_rebuild.h"
#include "items/item_storage.h"
#include "platform/memory_store.h"
#include "platform/random.h"

namespace {

// One new item for a level, as the boss chest asks for it.
void BM_GenerateItem(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  dd::LibcRng rng;
  rng.Seed(1700000000);
  for (auto _ : state) benchmark::DoNotOptimize(dd::GenerateItem(level, 2, rng));
}
BENCHMARK(BM_GenerateItem)->Arg(1)->Arg(5)->Arg(10);

// Filling a whole bag: the flag and record search and fifteen whole records.
void BM_FillBag(benchmark::State& state) {
  dd::LibcRng rng;
  rng.Seed(1700000000);
  const dd::EquipmentRecord made = *dd::GenerateItem(10, 3, rng);
  for (auto _ : state) {
    dd::MemoryStore store;
    for (int i = 0; i < dd::kBagRecordCount; ++i) {
      dd::EquipmentRecord item = made;
      benchmark::DoNotOptimize(dd::StoreNewItem(store, item));
    }
  }
}
BENCHMARK(BM_FillBag);

// What the inventory reads when it opens on a full bag and four worn items.
void BM_LoadFullInventory(benchmark::State& state) {
  dd::LibcRng rng;
  rng.Seed(1700000000);
  dd::MemoryStore store;
  for (int i = 0; i < dd::kBagRecordCount; ++i) {
    dd::EquipmentRecord item = *dd::GenerateItem(10, 3, rng);
    dd::StoreNewItem(store, item);
  }
  for (int j = 0; j < dd::kWornSlotCount; ++j) {
    dd::EquipmentRecord item = *dd::GenerateItem(5, 1, rng);
    item.slot = dd::kWornSlotBase + j;
    dd::WriteWornRecord(store, j, 0, item);
  }
  for (auto _ : state) benchmark::DoNotOptimize(dd::LoadInventoryItems(store, 0));
}
BENCHMARK(BM_LoadFullInventory);

}  // namespace
