#include <benchmark/benchmark.h>

#include <deque>

#include "bench_support.h"
#include "inventory/bag_actions.h"
#include "items/item_generator.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "platform/store/settings_store.h"
#include "state/equipment_keys.h"
#include "state/equipment_record.h"

namespace {

// The inventory of a late game: a full bag of level-10 pieces and four worn ones.
struct FullInventory {
  FullInventory() {
    dd::LibcRng rng;
    rng.Seed(1700000000);
    for (int p = dd::kFirstBagPosition; p <= dd::kLastBagPosition; ++p) {
      owned.push_back(*dd::GenerateItem(10, 3, rng));
      owned.back().slot = p;
    }
    for (int j = 0; j < dd::kWornSlotCount; ++j) {
      owned.push_back(*dd::GenerateItem(5, 1, rng));
      owned.back().type = j;
      owned.back().slot = dd::kWornSlotBase + j;
    }
    for (dd::EquipmentRecord& item : owned) items.push_back(&item);
  }
  std::deque<dd::EquipmentRecord> owned;
  dd::ItemRecords items;
};

// The save every equip, unequip and intensification makes, on the real file: nineteen whole
// records and a flush. This is what the player waits for after each press.
void BM_SaveStateOnFile(benchmark::State& state) {
  dd::bench::TempSettingsFile file("inven");
  if (!file.get()) return state.SkipWithError("no store");
  FullInventory inventory;
  for (auto _ : state) dd::SaveState(*file.get(), inventory.items, 0);
}
BENCHMARK(BM_SaveStateOnFile)->Unit(benchmark::kMillisecond);

// A helmet swapped back and forth between the bag and the head, saves included, in memory: the
// rule's own cost without the file.
void BM_EquipSwapInMemory(benchmark::State& state) {
  dd::MemoryStore store;
  FullInventory inventory;
  inventory.owned[0].type = 0;  // a helmet at position 4, swapped with the worn one
  for (auto _ : state) benchmark::DoNotOptimize(dd::Equip(store, inventory.items, 0, 0).item);
}
BENCHMARK(BM_EquipSwapInMemory);

}  // namespace
