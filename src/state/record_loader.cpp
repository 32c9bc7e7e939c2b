#include "state/record_loader.h"

#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "state/info.h"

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

}  // namespace

bool IsFirstLaunch(KeyValueStore& store) {
  return store.GetInt(keys::CharacterLv(0)) == 0;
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

// Values are copied as they are: the shop keeps them in range, and a save edited by hand plays as
// edited.
void LoadRecord(Info& info, KeyValueStore& store) {
  info.soundOn = store.GetBool(keys::SoundState());
  info.bestScore = store.GetInt(keys::BestScore());
  info.money = store.GetInt(keys::Money());
  for (int c = 0; c < kCharacterCount; ++c) info.level[c] = store.GetInt(keys::CharacterLv(c));
  // A save that lacks the viking's level gets her starting level, so she is never level 0.
  if (info.level[kViking] == 0) WriteInt(store, keys::CharacterLv(kViking), 1, info.level[kViking]);
  for (int c = 0; c < kCharacterCount; ++c) {
    info.active[c] = store.GetBool(keys::CharacterActive(c));
  }
  for (int c = 0; c < kCharacterCount; ++c) info.plusLuk[c] = store.GetInt(keys::PlusLuk(c));
  for (int c = 0; c < kCharacterCount; ++c) info.plusHp[c] = store.GetInt(keys::PlusHp(c));
  info.selectedChar = store.GetInt(keys::SelectedCha());
  info.waitingChar = store.GetInt(keys::SelectedWaitingCha());
  for (int c = 0; c < kCharacterCount; ++c) {
    for (int s = 0; s < kSkillsPerCharacter; ++s) {
      info.skillLv[c][s] = store.GetInt(keys::SkillLv(c, s + 1));
    }
  }
  for (int t = 0; t < kTreasureCount; ++t) {
    info.treasureFound[t] = store.GetBool(keys::TreasureOk(t + 1));
  }
  for (int t = 0; t < kTreasureCount; ++t) {
    info.treasureCount[t] = store.GetInt(keys::TreasureCnt(t + 1));
  }
  info.hpPotions = store.GetInt(keys::HpPotionCnt());
  info.mpPotions = store.GetInt(keys::MpPotionCnt());
  info.bombs = store.GetInt(keys::BombCnt());
  info.eggs = store.GetInt(keys::EggCnt());
  info.reviverOwned = store.GetBool(keys::ReviverOk());
}

}  // namespace dd
