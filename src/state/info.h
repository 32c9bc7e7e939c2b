#pragma once

#include "state/level_caps.h"

namespace dd {

constexpr int kCharacterCount = 5;
constexpr int kSkillsPerCharacter = 3;
constexpr int kTreasureCount = 12;
constexpr int kSkillLevels = kMaxSkillLevel;

// Character numbers, used as the index of every per-character array and in every key.
enum CharacterNo { kWarrior = 0, kMonk = 1, kNinja = 2, kMage = 3, kViking = 4 };

// The in-memory game record. Stored fields mirror the settings store and are reloaded from it on
// every hub visit; the rest live only while the program runs.
class Info {
 public:
  Info();

  bool soundOn = false;
  // Frame steps per shown frame, 1 to 3 (state/game_speed.h).
  int gameSpeed = 1;
  int hpPotions = 0;
  int mpPotions = 0;
  int bombs = 0;
  int eggs = 0;
  bool reviverOwned = false;
  int plusLuk[kCharacterCount] = {};
  int plusHp[kCharacterCount] = {};
  int skillLv[kCharacterCount][kSkillsPerCharacter] = {};
  // Indexed by treasure number − 1.
  bool treasureFound[kTreasureCount] = {};
  int treasureCount[kTreasureCount] = {};
  bool noticeOpen = false;
  bool openDungeonList = false;
  bool returnToTreasureRoom = false;
  int bestScore = 0;
  int money = 0;
  bool active[kCharacterCount] = {};
  int level[kCharacterCount] = {};
  int selectedChar = 0;
  int waitingChar = 0;
  int dungeonLv = 0;
  int dungeonArea = 0;

  // Constant skill tables of the warrior and the viking; the arrays of ten are indexed by skill
  // level − 1.
  int basicAttackBonus = 0;
  float basicAttackFactor = 0.0f;
  int rushBonusBase = 0;
  float rushFactor = 0.0f;
  int ambushBonus[kSkillLevels] = {};
  float ambushFactor[kSkillLevels] = {};
  int focusBonus[kSkillLevels] = {};
  float focusFactor[kSkillLevels] = {};
  int rushBleedTurns[kSkillLevels] = {};
  float furyFactor[kSkillLevels] = {};
  float fury2Factor[kSkillLevels] = {};
  float fury3Factor[kSkillLevels] = {};

  int Get_Character00_Lv() const { return level[0]; }
  int Get_Character01_Lv() const { return level[1]; }
  int Get_Character02_Lv() const { return level[2]; }
  int Get_Character03_Lv() const { return level[3]; }
  int Get_Character04_Lv() const { return level[4]; }
  void Set_Character00_Lv(int v) { level[0] = v; }
  void Set_Character01_Lv(int v) { level[1] = v; }
  void Set_Character02_Lv(int v) { level[2] = v; }
  void Set_Character03_Lv(int v) { level[3] = v; }
  void Set_Character04_Lv(int v) { level[4] = v; }
  void Set_DungeonLv(int v) { dungeonLv = v; }
  void Set_DungeonArea(int v) { dungeonArea = v; }
};

extern Info g_Info;

}  // namespace dd
