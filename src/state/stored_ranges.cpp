#include "state/stored_ranges.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/key_value_store.h"
#include "state/info.h"

namespace dd {
namespace {

using K = DataKey;
using F = ItemField;
using Key = std::variant<DataKey, ItemField>;

constexpr int kWholeFamily = -1;
constexpr OutOfRange kFallback = OutOfRange::kFallback;

// The dearest hire in the pub may take the run's purse below zero by its price (the price is
// checked against the gold brought in, not against what the run has left after its spins).
constexpr int kDeepestDebt = -100000;
// A cape of level 5 with the CON option and all thirty intensifications.
constexpr int kLargestItemCon = 60;

struct RangeRow {
  Key key;
  int first;  // the one key of the family the row is for, or kWholeFamily
  StoredRange range;
};

// Every integer key of the save and what it may hold. The item figures are the largest the item
// generator makes (area 3, the best rarity and draw of each level), the base stats with every
// intensification done on top; the generator test keeps them honest.
const std::vector<RangeRow>& RangeTable() {
  static const std::vector<RangeRow> kRows = {
      {K::kBestScore, kWholeFamily, {0, INT_MAX}},
      {K::kMoney, kWholeFamily, {kDeepestDebt, INT_MAX}},
      {K::kSelectedCha, kWholeFamily, {0, kCharacterCount - 1, kFallback, kWarrior}},
      // The viking fights alone and is never the one waiting.
      {K::kSelectedWaitingCha, kWholeFamily, {-1, kViking - 1, kFallback, -1}},
      {K::kCharacterLv, kWholeFamily, {1, kMaxCharacterLevel}},
      // The barbecue and the kiss raise a bonus by one a win, with no cap at all: the sum stops
      // at the top of int instead.
      {K::kPlusHp, kWholeFamily, {0, INT_MAX}},
      {K::kPlusLuk, kWholeFamily, {0, INT_MAX}},
      {K::kSkillLv, kWholeFamily, {1, kSkillLevels}},
      {K::kTreasureCnt, 1, {0, 100}},
      {K::kTreasureCnt, 2, {0, 100}},
      {K::kTreasureCnt, 3, {0, 50}},
      {K::kTreasureCnt, 4, {0, 10}},
      {K::kTreasureCnt, 5, {0, 10}},
      {K::kTreasureCnt, 6, {0, 10}},
      {K::kTreasureCnt, 7, {0, 10}},
      {K::kTreasureCnt, 8, {0, 10}},
      {K::kTreasureCnt, 9, {0, 10}},
      {K::kTreasureCnt, 10, {0, 1}},
      {K::kTreasureCnt, 11, {0, 1}},
      {K::kTreasureCnt, 12, {0, 1}},
      {K::kHpPotionCnt, kWholeFamily, {0, ConsumableShelfLimit()}},
      {K::kMpPotionCnt, kWholeFamily, {0, ConsumableShelfLimit()}},
      {K::kBombCnt, kWholeFamily, {0, ConsumableShelfLimit()}},
      // Nothing in play ever makes an egg.
      {K::kEggCnt, kWholeFamily, {0, 0}},

      // A slot that names no place at all makes the record empty.
      {F::kSlot, kWholeFamily, {0, kWornSlotBase + kWornSlotCount - 1, kFallback, 0}},
      {F::kType, kWholeFamily, {0, 3}},
      {F::kType02, kWholeFamily, {0, 4}},
      {F::kInitName, kWholeFamily, {0, 10}},
      {F::kState, kWholeFamily, {0, 4}},
      {F::kAtk, kWholeFamily, {0, 165}},
      {F::kHeal, kWholeFamily, {0, 9}},
      {F::kPoison, kWholeFamily, {0, 215}},
      {F::kFainting, kWholeFamily, {0, 24}},
      {F::kHitrate, kWholeFamily, {0, 24}},
      {F::kHp, kWholeFamily, {0, 2405}},
      {F::kLuk, kWholeFamily, {0, 24}},
      {F::kMoney, kWholeFamily, {0, 114}},
      {F::kScore, kWholeFamily, {0, 150000}},
      {F::kMove, kWholeFamily, {0, kLargestItemCon}},
      {F::kDef, kWholeFamily, {0, 258}},
      {F::kOriHp, kWholeFamily, {0, 40745}},
      {F::kIntensification, kWholeFamily, {0, 30}},
      {F::kIntensificationMax, kWholeFamily, {0, 30}},
  };
  return kRows;
}

constexpr std::size_t kFamilyCount = static_cast<std::size_t>(DataKey::kDungeonCleared) + 1;
constexpr int kFirstFields = kTreasureCount + 1;

// Every read of the store looks its range up, so the table is laid out by key once.
struct RangeIndex {
  std::array<std::array<const StoredRange*, kFirstFields>, kFamilyCount> data{};
  std::array<const StoredRange*, kItemFieldCount> item{};

  RangeIndex() {
    for (const RangeRow& row : RangeTable()) {
      if (const ItemField* field = std::get_if<ItemField>(&row.key)) {
        item[static_cast<std::size_t>(*field)] = &row.range;
        continue;
      }
      auto& byFirst = data[static_cast<std::size_t>(std::get<DataKey>(row.key))];
      for (int first = 0; first < kFirstFields; ++first) {
        if (row.first == kWholeFamily || row.first == first) byFirst[first] = &row.range;
      }
    }
  }
};

const RangeIndex& Index() {
  static const RangeIndex kIndex;
  return kIndex;
}

// Every integer key has its row; the range tests check the table against the key tables.
const StoredRange& Found(const StoredRange* range) {
  if (!range) std::abort();
  return *range;
}

}  // namespace

int StoredRange::Bring(int value) const {
  if (Holds(value)) return value;
  if (outside == OutOfRange::kFallback) return fallback;
  return value < low ? low : high;
}

const StoredRange& RangeOf(DataKey key, int first) {
  // A family with one range for all its keys has it at every first field, 0 included.
  const auto& byFirst = Index().data[static_cast<std::size_t>(key)];
  return Found(byFirst[first >= 0 && first < kFirstFields ? first : 0]);
}

const StoredRange& RangeOf(ItemField field) {
  return Found(Index().item[static_cast<std::size_t>(field)]);
}

int ReadInRange(KeyValueStore& store, DataKey key, int a, int b) {
  return RangeOf(key, a).Bring(store.GetInt(KeyName(key, a, b)));
}

int ReadInRange(KeyValueStore& store, const std::string& name, ItemField field) {
  return RangeOf(field).Bring(store.GetInt(name));
}

int ReadInRange(KeyValueStore& store, const std::string& dataKeyName) {
  static const std::unordered_map<std::string, const StoredRange*> kByName = [] {
    std::unordered_map<std::string, const StoredRange*> byName;
    for (const DataKeyFamily& family : DataKeyFamilies()) {
      if (family.type != KeyType::kInt) continue;
      for (int i = 0; i < family.count[0]; ++i) {
        for (int j = 0; j < family.count[1]; ++j) {
          const int a = family.first[0] + i;
          byName[KeyName(family.id, a, family.first[1] + j)] = &RangeOf(family.id, a);
        }
      }
    }
    return byName;
  }();
  const int stored = store.GetInt(dataKeyName);
  const auto found = kByName.find(dataKeyName);
  return found == kByName.end() ? stored : found->second->Bring(stored);
}

int ConsumableShelfLimit() {
  constexpr int kLargestCharacterCon = 10;  // the mage's
  constexpr int kHiresCon = 2 + 2 + 2 + 10;
  return kLargestCharacterCon + kWornSlotCount * kLargestItemCon + kHiresCon;
}

}  // namespace dd
