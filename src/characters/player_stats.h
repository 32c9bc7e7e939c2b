#pragma once

namespace dd {

class Info;
class KeyValueStore;

// The numbers a hero carries into a run and a battle. The hero sprite holds one of these, so the
// rules read and change the same fields whether or not a sprite exists.
struct PlayerStats {
  int hp = 0;  // current; the maximum when built
  int mp = 0;  // current; the maximum when built
  int atk = 0;
  int def = 0;
  int luk = 0;
  int con = 0;
  bool buffActive = false;
  int buffKind = 0;
  int buffCount = 0;
  int hideTurns = 0;
  int heal = 0;
  int poison = 0;
  int fainting = 0;
  int hitRate = 0;
  int money = 0;
  int score = 0;
  // Shown beside the inventory's numbers; the battle hero leaves them 0.
  int hpTreasureBonus = 0;
  int mpTreasureBonus = 0;
  int defTreasureBonus = 0;
  int atkTreasureBonus = 0;
  int lukTreasureBonus = 0;
  int hpRubyBonus = 0;
  int hpPubBonus = 0;
  int lukPubBonus = 0;
  int totalCon = 0;  // how many potions and bombs the hero can carry
};

// Which hero `which` means: 0 the active one, 1 the waiting one, anything else that character
// number itself.
int CharacterFor(const Info& info, int which);

// The battle hero built from the record and the worn equipment in the store. A character number
// outside 0..4 (no waiting hero) gets no base stats and no treasure or pub bonus.
PlayerStats BuildPlayerStats(const Info& info, KeyValueStore& store, int which);

// Steps before the equipment: base stats by character and level, treasure and pub bonuses, and
// healing. Zero but for healing when `character` is not 0..4.
PlayerStats BaseBattleStats(const Info& info, int character);

// Adds what the character wears: every worn record whose slot key is set.
void AddWornEquipment(PlayerStats& stats, KeyValueStore& store, int character);

// The carrying capacity: CON plus a share for each hired companion (the viking brings none).
int TotalCon(int con, const Info& info);

}  // namespace dd
