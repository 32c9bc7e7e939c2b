#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/combatants.h"
#include "battle/slot_reels.h"
#include "dungeon/landing.h"
#include "dungeon/map_events.h"
#include "dungeon/run_end_save.h"
#include "dungeon/run_state.h"
#include "dungeon/run_state_json.h"
#include "platform/engine/engine.h"

namespace dd {

class Monster;
class PlayerState;

// One trip into the dungeon: the walk, its events and, in the same layer, the battles, the chest,
// the pub and the result screen. The class is split by topic over several files; each section
// below names its file. The battle, chest, pub, bag and result halves plug in through the
// methods of the sections marked "plug-in".
class MapLayer : public Layer {
 public:
  MapLayer();
  ~MapLayer() override;

  // ---- set-up (map_layer_setup.cpp)
  // A scene of class "MapLayer" holding a new run; a run whose set-up failed leaves it empty.
  static std::shared_ptr<Scene> scene();
  // Null when the set-up fails.
  static std::shared_ptr<MapLayer> create();
  // The run layer of a scene built by scene(); null for any other scene.
  static MapLayer* Of(Node& scene);
  bool Init();
  void InitData();
  void InitImages();
  void InitMapChip();
  void InitPlayer();
  void InitEffect();

  // ---- run state
  RunState run;
  PlayerState* hero = nullptr;

  // ---- screen (map_layer_screen.cpp); plain pointers into the scene graph
  Sprite* stage = nullptr;
  Sprite* board = nullptr;
  Sprite* hud = nullptr;
  Sprite* bottomPanel = nullptr;
  Sprite* actionButton = nullptr;
  Sprite* battleView = nullptr;
  Sprite* pubPicture = nullptr;
  Sprite* heroFrame = nullptr;
  Sprite* hpBar = nullptr;
  Sprite* mpBar = nullptr;
  Sprite* bagButton = nullptr;
  Sprite* progressGroup = nullptr;
  Sprite* progressBar = nullptr;
  Sprite* progressMarker = nullptr;
  Sprite* bag = nullptr;
  AtlasLabel* hpPotionLabel = nullptr;
  AtlasLabel* mpPotionLabel = nullptr;
  AtlasLabel* bombLabel = nullptr;
  AtlasLabel* scoreLabel = nullptr;
  AtlasLabel* goldLabel = nullptr;
  void BuildScreen();
  void BuildTopPanel();
  void BuildBag();
  void BuildProgressBar();
  // The stage's front map copy, which zooms at every step.
  Sprite* FrontMap() const;

  // ---- touches (map_layer_touch.cpp)
  bool TouchBegan(Vec2 point) override;
  void TouchMoved(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  // Where a key's touch lands on this screen: its key table.
  KeyTarget KeyTargetFor(Key key) const override;

  // ---- dice and movement (map_layer_dice.cpp)
  void ThrowDice();
  void StopDice();
  void EndDice(Node* sender, int face);
  void MovePlayer(int face);
  void MoveDungeon();
  // The landing draw and its dispatch.
  void LandOnSquare();
  // A landing that raises nothing: the die may be thrown again.
  void LandNothing();
  void ShowDoubleMoveNotice();

  // ---- map events (map_layer_events.cpp)
  void ShowInstanceEvent(MapEvent event);
  void Event_Trap();
  void Event_ATK_BUFF();
  void Event_DEF_BUFF();
  void Event_HEAL();
  void Event_MP();
  void Event_POISON_GAS();
  void Event_GOBLIN_SHIELD();
  void ShowHunchback();
  // A touch on the hunchback: gold for the run. True when the point lies on it.
  bool TouchHunchback(Vec2 point);
  void SecretPubCancel(Node* sender);
  void SoundWheek();
  void ShowEventNotice(const std::vector<NoticeLine>& lines);
  void FlashStage(EventFlash flash);
  // Shared by the walk and the battle: the node shakes sideways and comes back to (0, 0).
  void ShakeBackGround(Node* node);

  // ---- per frame and timers (map_layer_update.cpp)
  void Update(float dt) override;
  void UpdateBars();
  void UpdateProgress();
  void UpdateLabels();
  void MoneyDrop();
  // One coin of a gold outcome or shower, flying from the monster into the purse.
  void LaunchCoin();
  void MoneyRemove(Node* coin);
  void SchedulerDroppingWater();

  // ---- headless automation (map_layer_state.cpp)
  nlohmann::json RunStateJson() const;

  // ---- plug-in: battle (src/battle/map_layer_*.cpp)
  // start and screen (map_layer_battle_start.cpp)
  void MapEventBattle();
  // The monster's idle and its two attacks for this battle.
  void InitMonster(int kind, int level);
  void InitPlayerBattle();
  void InitBattleEffects();
  void UpdateMonsterHpBar();
  void UpdateBattleButtonLook();
  // Where the coin shower starts: the monster on screen (0 × 0 outside battle).
  Size MonsterSize() const;
  MonsterSnapshot MonsterFields() const;
  // reels and outcomes (map_layer_reels.cpp)
  // Both slot machines stop on the player's word with the same sounds; only the ending differs.
  SlotReels::Hooks ReelStopHooks(std::function<void()> onSettled);
  void BattleCardOpen();
  void BattleSlotAdd01();
  void BattleSlotAdd02();
  void BattleSlotAdd03();
  void BattleSlotStop02();
  void BattleSlotStop03();
  void BattleStep1();
  void BattleGetMoney();
  void BuyChance();
  // turns and statuses (map_layer_turns.cpp)
  void BeforePlayerAttackProcess();
  void PlayerAttack();
  void AfterPlayerAttackProcess();
  void BeforeMonserAttackProcess();
  void MonsterAttack();
  void AfterMonsterAttackProcess();
  void BattleTurnEnd();
  void PlayerHealingCheck();
  void PlayerHideCheck();
  void ShowHideIcon();
  void MonsterBloodingCheck();
  void MonsterPoisoningCheck();
  void MonsterAddBloodingCheck();
  void MonsterAddPoisoningCheck();
  void MonsterAddFaintingCheck();
  void DecreacingMonsterATKCheck();
  void MonsterDecreacingMonsterATKCheck();
  void PlayerRepStart();
  void ShakeTarget();
  // blows (map_layer_blows.cpp)
  void DamageCalPlayer(int bonus, float factor);
  void DamageCalPlayer02(int bonus, float factor);
  void DamageCalMonster();
  // The blow every hero effect step shares: rolls the hit, marks it and, on a living monster,
  // deals it. Returns kBlowMissed (a miss, or a corpse), kBlowLanded or kBlowKilled.
  static constexpr int kBlowMissed = 0;
  static constexpr int kBlowLanded = 1;
  static constexpr int kBlowKilled = 2;
  // A `drawBonus` draws the bonus only once the blow has landed on a living monster.
  int HeroHitStep(int bonus, float factor, bool ambushFirst,
                  const std::function<int()>& drawBonus = nullptr);
  void EffectSlash(int bonus, float factor);
  void EffectAttack01_02(int bonus, float factor);
  void EffectAttack02(int bonus, float factor);
  void EffectAttack03_01(int bonus, float factor);
  // The Shadow's blow, whose bonus grows with the ninja's third skill level t.
  void EffectAttack03_04_Hit(int t);
  void EffectAttack04_01_END(int bonus, float factor);
  void EffectAttack04_02_END(int bonus, float factor);
  void EffectAttack04_03_END(int bonus, float factor);
  void EffectAttack04_04_END(int bonus, float factor, float blastScale);
  void EffectAttack05_01(int bonus, float factor);
  void EffectHit();
  void EffectHit02();
  void createFlashEff();
  void EffectSlash02();
  void EffectDragonFire01();
  void EffectBomb(Node* bomb);
  void MonsterDies();
  void ShowDamageNumber(int damage, Vec2 at);
  // skills and scripts (map_layer_skills.cpp)
  // The touch began on the hero in battle, with the reels and the hero at rest.
  void HeroTouched();
  void SkillSelect01();
  void SkillSelect02();
  void SkillSelect03();
  void UnlearnedSkillSelect();
  void SkillSelect(int skill);
  void ShowBattleMessage(const std::string& text, Color3B color, bool fades);
  void MeteorStart();
  // end, rescue and switch (map_layer_battle_end.cpp)
  void BattleEndNoticeTitle();
  void resultWait();
  // The touch began on the battle result notice: close it and end the battle.
  void CloseBattleResult();
  void BattleEnd();
  void ReviveHero();
  void HeroFallsThen(std::function<void()> next);
  void SwitchPlayer();

  BattleState battle;
  SlotReels reels;
  Monster* monster = nullptr;
  Sprite* monsterFrame = nullptr;
  Sprite* monsterHpFill = nullptr;
  AtlasLabel* damageLabel = nullptr;
  ActionPtr monsterIdle;
  ActionPtr monsterSlashAttack;
  ActionPtr monsterFireAttack;
  unsigned diceLoop = 0;
  unsigned torchLoop = 0;

  // ---- chest found on the track (map_layer_chest.cpp)
  void MapEventChest();
  // The touch began on the waiting chest: it rises, then opens.
  void ChestTouched();
  void ChestOpen();
  void ChestOpenPointMessage();
  // The question whether to leave with the treasure.
  void ChestOpenEnd();
  void ExitDungeon();
  void NoExitDungeon();

  // ---- plug-in: pub (map_layer_pub.cpp, map_layer_pub_spin.cpp)
  // The landing found the pub (pubFound is already set).
  void MapEventPub();
  // The action rectangle was touched inside the pub: spin or stop.
  void PubActionTouched();
  void PubExitTouched();
  void PubSpinReleased();
  void PubExitReleased();
  void SecretPub(Node* sender);
  void SecretPubSlotResult();
  void HiringColleague(Node* sender);
  void CancelHiringCollegue(Node* sender);

  // ---- bag items (map_layer_bag.cpp)
  // The call-back of the three bag items; the sender's tag tells which.
  void ItemUse(Node* sender);

  // ---- result screen (map_layer_game_over*.cpp)
  void TotScoreSum();
  void GameOver();
  // A touch began while the result screen is up.
  void ResultTouchBegan(Vec2 point);
  void ResultShopReleased();
  void ResultBackReleased();
  // Opens the boss chest that has shaken on the result screen, and takes it away.
  void GetChestOpen(Node* chest);
  Sprite* resultPanel = nullptr;
  AtlasLabel* totalLabel = nullptr;
  // What the boss chest holds: made and saved with the win, shown when the chest opens.
  BossChest bossChest;

 private:
  void ScaleButton(Node* node, float scale);
  // Leaves through the result screen; the run's music ends here, so that releasing the layer
  // after the fade cannot silence what the next screen has started.
  void LeaveRunFor(const char* scene, float fadeSeconds);
  ActionPtr dieRolling_;
  bool leftThroughResult_ = false;
  bool heroFrameBuilt_ = false;
};

}  // namespace dd
