#include "state/record_loader.h"

#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/stored_ranges.h"

namespace dd {
namespace {

void WriteInt(KeyValueStore& store, const std::string& key, int value, int& field) {
  store.SetInt(key, value);
  field = value;
}

void WriteBool(KeyValueStore& store, const std::string& key, bool value, bool& field) {
  store.SetBool(key, value);
  field = value;
}

// Names the keys a first launch writes, and keeps no values.
class KeyNames final : public KeyValueStore {
 public:
  int GetInt(const std::string&) override { return 0; }
  bool GetBool(const std::string&) override { return false; }
  std::string GetString(const std::string&) override { return ""; }
  void SetInt(const std::string& key, int) override { names.push_back(key); }
  void SetBool(const std::string& key, bool) override { names.push_back(key); }
  void SetString(const std::string& key, const std::string&) override { names.push_back(key); }
  void Flush() override {}
  std::vector<std::string> names;
};

}  // namespace

const std::vector<std::string>& FirstRunKeys() {
  // Asked of the first-run set-up itself, so the list cannot drift from what it writes.
  static const std::vector<std::string> kKeys = [] {
    KeyNames recorder;
    Info scratch;
    InitialiseRecord(scratch, recorder);
    return recorder.names;
  }();
  return kKeys;
}

bool IsFirstLaunch(KeyValueStore& store) {
  // The title turns the sound on before the first hub visit sets the game up, so that key alone
  // marks no played save.
  const std::string sound = keys::SoundState();
  for (const std::string& key : FirstRunKeys()) {
    if (key != sound && store.Holds(key)) return false;
  }
  return true;
}

void LoadOrInitialiseRecord(Info& info, KeyValueStore& store) {
  if (IsFirstLaunch(store)) {
    InitialiseRecord(info, store);
  } else {
    LoadRecord(info, store);
  }
}

// The order is the save's own. It is one transaction: a first run cut short leaves no keys at
// all, so the next launch sets the store up again from the start.
void InitialiseRecord(Info& info, KeyValueStore& store) {
  StoreTransaction saving(store);
  WriteBool(store, keys::SoundState(), true, info.soundOn);
  WriteInt(store, keys::BestScore(), 0, info.bestScore);
  WriteInt(store, keys::Money(), 0, info.money);
  WriteInt(store, keys::SelectedWaitingCha(), -1, info.waitingChar);
  for (int c = 0; c < kCharacterCount; ++c) WriteInt(store, keys::CharacterLv(c), 1, info.level[c]);
  for (int c = 0; c < kCharacterCount; ++c) {
    WriteBool(store, keys::CharacterActive(c), c == kWarrior, info.active[c]);
  }
  for (int c = 0; c < kCharacterCount; ++c) WriteInt(store, keys::PlusLuk(c), 0, info.plusLuk[c]);
  for (int c = 0; c < kCharacterCount; ++c) WriteInt(store, keys::PlusHp(c), 0, info.plusHp[c]);
  for (int c = 0; c < kCharacterCount; ++c) {
    for (int s = 0; s < kSkillsPerCharacter; ++s) {
      WriteInt(store, keys::SkillLv(c, s + 1), 1, info.skillLv[c][s]);
    }
  }
  for (int t = 0; t < kTreasureCount; ++t) {
    WriteBool(store, keys::TreasureOk(t + 1), false, info.treasureFound[t]);
  }
  for (int t = 0; t < kTreasureCount; ++t) {
    WriteInt(store, keys::TreasureCnt(t + 1), 0, info.treasureCount[t]);
  }
  WriteInt(store, keys::HpPotionCnt(), 0, info.hpPotions);
  WriteInt(store, keys::MpPotionCnt(), 0, info.mpPotions);
  WriteInt(store, keys::BombCnt(), 0, info.bombs);
  WriteInt(store, keys::EggCnt(), 0, info.eggs);
  WriteBool(store, keys::ReviverOk(), false, info.reviverOwned);
  saving.Commit();
  store.Flush();
}

// Every number is brought into the range play can leave it in, so a save edited by hand can
// neither break a rule's arithmetic nor index past a table.
void LoadRecord(Info& info, KeyValueStore& store) {
  using K = DataKey;
  info.soundOn = store.GetBool(keys::SoundState());
  info.bestScore = ReadInRange(store, K::kBestScore);
  info.money = ReadInRange(store, K::kMoney);
  for (int c = 0; c < kCharacterCount; ++c) info.level[c] = ReadInRange(store, K::kCharacterLv, c);
  // A save that lacks the viking's level gets her starting level, so she is never level 0.
  if (store.GetInt(keys::CharacterLv(kViking)) == 0) {
    WriteInt(store, keys::CharacterLv(kViking), 1, info.level[kViking]);
  }
  for (int c = 0; c < kCharacterCount; ++c) {
    info.active[c] = store.GetBool(keys::CharacterActive(c));
  }
  for (int c = 0; c < kCharacterCount; ++c) info.plusLuk[c] = ReadInRange(store, K::kPlusLuk, c);
  for (int c = 0; c < kCharacterCount; ++c) info.plusHp[c] = ReadInRange(store, K::kPlusHp, c);
  info.selectedChar = ReadInRange(store, K::kSelectedCha);
  info.waitingChar = ReadInRange(store, K::kSelectedWaitingCha);
  for (int c = 0; c < kCharacterCount; ++c) {
    for (int s = 0; s < kSkillsPerCharacter; ++s) {
      info.skillLv[c][s] = ReadInRange(store, K::kSkillLv, c, s + 1);
    }
  }
  for (int t = 0; t < kTreasureCount; ++t) {
    info.treasureFound[t] = store.GetBool(keys::TreasureOk(t + 1));
  }
  for (int t = 0; t < kTreasureCount; ++t) {
    info.treasureCount[t] = ReadInRange(store, K::kTreasureCnt, t + 1);
  }
  info.hpPotions = ReadInRange(store, K::kHpPotionCnt);
  info.mpPotions = ReadInRange(store, K::kMpPotionCnt);
  info.bombs = ReadInRange(store, K::kBombCnt);
  info.eggs = ReadInRange(store, K::kEggCnt);
  info.reviverOwned = store.GetBool(keys::ReviverOk());
}

}  // namespace dd
