#include "battle/monster.h"
#include "dungeon/walk_fixture.h"

namespace dd {
namespace {

// A battle on the run screen: the monster is drawn, the turn chains run on the test director.
class BattleFlow : public WalkTest {
 protected:
  // Starts the battle on the current square: `kindDraw` picks the monster, then the title.
  void EnterBattle(long kindDraw) {
    rng.Push(kindDraw);
    layer->MapEventBattle();
    harness.Wait(1.6);
    ASSERT_TRUE(layer->run.inBattle);
  }
  PlayerState& Hero() { return *layer->hero; }
  Monster& Foe() { return *layer->monster; }
};

TEST_F(BattleFlow, StartBuildsTheMonsterOfTheLevelAndWaitsForTheTitle) {
  g_Info.dungeonArea = 2;
  StartRun();
  rng.Push(1);
  layer->MapEventBattle();
  EXPECT_FALSE(layer->run.inBattle);
  EXPECT_FALSE(layer->TouchEnabled());
  ASSERT_NE(layer->monster, nullptr);
  EXPECT_EQ(Foe().kind, 2);
  EXPECT_EQ(Foe().hp, 110);
  EXPECT_EQ(layer->battle.monsterMaxHp, 110);
  EXPECT_EQ(layer->battle.monsterOrigAtk, 6);
  EXPECT_EQ(log.Count("music bg_battle02.mp3"), 1);
  EXPECT_EQ(log.Count("effect-loop se_battle_torch.wav"), 1);
  harness.Wait(1.4);
  EXPECT_FALSE(layer->run.inBattle) << "the title is still up";
  harness.Wait(0.2);
  EXPECT_TRUE(layer->run.inBattle);
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_TRUE(layer->battleView->Visible());
  EXPECT_EQ(layer->MonsterFields().hp, 110);
}

TEST_F(BattleFlow, TheGoalAlwaysBringsTheBoss) {
  g_Info.dungeonLv = 10;
  g_Info.dungeonArea = 3;
  StartRun();
  layer->run.atGoal = true;
  rng.Push(0);
  layer->MapEventBattle();
  EXPECT_EQ(Foe().kind, 4);
  EXPECT_EQ(Foe().hp, 99999);
  EXPECT_EQ(log.Count("music bg_final_boss.mp3"), 1);
  EXPECT_EQ(log.Count("effect se_boss_alert.wav"), 1);
}

TEST_F(BattleFlow, SpinStopAndAMissedRampage) {
  StartRun();
  EnterBattle(0);
  const int hp = Hero().hp;
  // Every draw from here on is 1: monster symbols everywhere, and a LUK-20 monster misses.
  rng.Push(1);
  Tap(kAction);
  EXPECT_TRUE(layer->run.reelsSpinning);
  EXPECT_TRUE(layer->run.actionRunning);
  harness.Wait(1.0);
  Tap(kAction);
  EXPECT_TRUE(layer->run.reelsStopping);
  EXPECT_FALSE(layer->TouchEnabled());
  harness.Wait(2.5);
  EXPECT_EQ(layer->reels.Code(), 111);
  EXPECT_EQ(layer->battle.battleAction, 4);
  EXPECT_EQ(layer->battle.monsterAttackCount, 1);
  harness.Wait(1.5);
  EXPECT_EQ(layer->battle.attackResult, kMonsterMissed);
  EXPECT_EQ(Hero().hp, hp);
  EXPECT_FALSE(layer->run.actionRunning);
  EXPECT_TRUE(layer->TouchEnabled());
  EXPECT_FALSE(layer->run.reelsStopping);
}

TEST_F(BattleFlow, AKillingBlowPaysGoldAndTheTouchEndsTheBattle) {
  StartRun();
  EnterBattle(0);
  Foe().hp = 10;
  layer->battle.battleAction = 1;
  // No critical, a hit, an odd damage draw, then the victory gold draw (7: 1 x 8).
  for (long d : {50, 50, 1, 7}) rng.Push(d);
  const int gold = layer->run.runMoney;
  layer->BeforePlayerAttackProcess();
  harness.Wait(0.2);
  EXPECT_LE(Foe().hp, 0);
  EXPECT_FALSE(layer->run.battleResultShown);
  harness.Wait(1.2);
  EXPECT_TRUE(layer->run.battleResultShown);
  EXPECT_EQ(layer->run.runMoney, gold + 8);
  EXPECT_EQ(layer->run.moneyGained, 8);
  EXPECT_EQ(rng.Used(), 5u);
  harness.Wait(1.6);
  EXPECT_TRUE(layer->TouchEnabled());
  Tap(kNowhere);
  EXPECT_FALSE(layer->run.inBattle);
  EXPECT_FALSE(layer->battleView->Visible());
  EXPECT_EQ(layer->run.killScore, 200);
  EXPECT_TRUE(layer->TouchEnabled()) << "the walk goes on";
  EXPECT_FALSE(layer->run.diceBusy) << "the action button reads as ready to throw again";
  EXPECT_EQ(layer->MonsterFields().hp, 0);
}

// The hero's turn rolls the critical first and the hit after it: a 0 then a 60 is a critical
// blow that lands, where the other order would be no critical and a miss.
TEST_F(BattleFlow, TheCriticalIsRolledBeforeTheHit) {
  StartRun();
  EnterBattle(0);
  Foe().hp = 1000;
  ASSERT_EQ(Hero().luk, 20);
  ASSERT_EQ(Hero().hitRate, 2);
  layer->battle.battleAction = 1;
  for (long d : {0, 60, 1}) rng.Push(d);  // critical (0 % 99 < 2), hit (60 + 22), odd
  const std::size_t used = rng.Used();
  layer->BeforePlayerAttackProcess();
  harness.Wait(0.2);
  EXPECT_EQ(rng.Used() - used, 3u);
  EXPECT_EQ(Foe().hp, 1000 - 2 * 2 * (2 * Hero().atk - 5)) << "a doubled blow on DEF 5";
}

TEST_F(BattleFlow, KillingTheBossMarksItsArea) {
  g_Info.dungeonLv = 2;
  g_Info.dungeonArea = 3;
  StartRun();
  layer->run.atGoal = true;
  EnterBattle(0);
  Foe().hp = 1;
  layer->battle.battleAction = 1;
  for (long d : {50, 50, 1, 0}) rng.Push(d);
  layer->BeforePlayerAttackProcess();
  harness.Wait(3.0);
  ASSERT_TRUE(layer->run.battleResultShown);
  EXPECT_TRUE(layer->run.bossKilled);
  Tap(kNowhere);
  EXPECT_TRUE(store_->GetBool("data_dungeon_lv02_03"));
  EXPECT_FALSE(store_->GetBool("data_dungeon_lv02_02"));
}

struct RescueCase {
  const char* name;
  bool treasure12;
  bool reviver;
  int waiting;
  bool revived;
  bool switched;
};

class BattleRescue : public BattleFlow, public ::testing::WithParamInterface<RescueCase> {};

TEST_P(BattleRescue, DeadHeroIsRevivedSwitchedOrLost) {
  const RescueCase& c = GetParam();
  g_Info.treasureCount[11] = c.treasure12 ? 1 : 0;
  g_Info.reviverOwned = c.reviver;
  g_Info.waitingChar = c.waiting;
  if (c.waiting >= 0) {
    g_Info.level[c.waiting] = 3;
    g_Info.active[c.waiting] = true;
  }
  store_->SetBool("data_Reviver_OK", c.reviver);
  StartRun();
  EnterBattle(0);
  Hero().hp = 0;
  layer->BattleTurnEnd();
  harness.Wait(3.0);
  EXPECT_EQ(layer->run.reviveReady, c.treasure12 && !c.revived);
  if (c.revived) {
    EXPECT_EQ(Hero().hp, layer->run.maxHp);
    EXPECT_TRUE(layer->run.inBattle);
    EXPECT_FALSE(layer->run.waitingHeroActive);
    EXPECT_EQ(g_Info.reviverOwned, c.reviver) << "the reviver stays for later";
  } else if (c.switched) {
    EXPECT_TRUE(layer->run.waitingHeroActive);
    EXPECT_EQ(Hero().character, c.waiting);
    EXPECT_GT(Hero().hp, 0);
    EXPECT_TRUE(layer->run.inBattle) << "the same monster fights on";
    EXPECT_FALSE(g_Info.reviverOwned);
    EXPECT_FALSE(store_->GetBool("data_Reviver_OK"));
  } else {
    EXPECT_FALSE(layer->run.inBattle);
    EXPECT_EQ(layer->run.killScore, 200) << "the battle end counts its points whatever";
    EXPECT_EQ(g_Info.reviverOwned, c.reviver);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Order, BattleRescue,
    ::testing::Values(RescueCase{"treasure 12 first", true, true, 1, true, false},
                      RescueCase{"reviver and a waiting hero", false, true, 2, false, true},
                      RescueCase{"reviver but nobody waits", false, true, -1, false, false},
                      RescueCase{"a waiting hero without reviver", false, false, 1, false, false}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(BattleFlow, ChanceIsPaidOnceAndSpentByTheTurn) {
  StartRun();
  EnterBattle(0);
  layer->run.runMoney = 15;
  layer->BuyChance();
  EXPECT_TRUE(layer->battle.chanceActive);
  EXPECT_EQ(layer->run.runMoney, 5);
  layer->BuyChance();
  EXPECT_EQ(layer->run.runMoney, 5);
  layer->BattleTurnEnd();
  EXPECT_FALSE(layer->battle.chanceActive);
  layer->BuyChance();
  EXPECT_FALSE(layer->battle.chanceActive);
}

TEST_F(BattleFlow, SkillMenuArmsASkillAndTheVikingGoesOutOfControl) {
  g_Info.level[kWarrior] = 3;
  g_Info.skillLv[kWarrior][0] = 1;
  StartRun();
  EnterBattle(0);
  Hero().mp = 10;
  layer->HeroTouched();
  ASSERT_NE(layer->battleView->GetChildByTag(3), nullptr);
  layer->SkillSelect01();
  EXPECT_EQ(layer->battle.attackType, 1);
  EXPECT_EQ(Hero().mp, 0);
  EXPECT_EQ(layer->battleView->GetChildByTag(3), nullptr);
  auto* text = layer->battleView->GetChildByTag<Label>(5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->String(), "[Rush]MP : 10 EFFECT : 5+ATK(0.2) +Bleeding1");

  layer->battle.furyFlags[0] = true;
  layer->HeroTouched();
  EXPECT_EQ(layer->battleView->GetChildByTag(3), nullptr);
  text = layer->battleView->GetChildByTag<Label>(5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->String(), "Out of control!!");
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

class MeteoFlow : public BattleFlow {
 protected:
  void SetUp() override {
    BattleFlow::SetUp();
    g_Info.selectedChar = kMage;
    g_Info.level[kMage] = 6;
    g_Info.active[kMage] = true;
    for (int& s : g_Info.skillLv[kMage]) s = 1;
  }
  // Arms Meteo (draw 0: three meteors) and fires it; every later draw is 1: each meteor lands
  // (1 + LUK 25 + hit rate 17 is no miss) for 2 x (2 x (ATK 28 x 2 + 9) - DEF 5) = 250.
  void CastMeteo(int monsterHp) {
    StartRun();
    EnterBattle(0);
    Foe().hp = monsterHp;
    Hero().mp = 400;
    rng.Push(0);
    layer->SkillSelect03();
    ASSERT_EQ(layer->battle.attackType, 3);
    EXPECT_EQ(Hero().mp, 0);
    EXPECT_EQ(layer->run.coinsToDrop, 3);
    rng.Push(1);
    layer->battle.battleAction = 1;
    layer->run.actionRunning = true;  // as the spin leaves it
    layer->PlayerAttack();
  }
};

TEST_F(MeteoFlow, ThreeMeteorsStartATenthApartAndEachLands) {
  CastMeteo(10000);
  harness.Wait(1.05);
  EXPECT_EQ(layer->run.coinsDropped, 1) << "the first meteor a second after the cast";
  harness.Wait(0.2);
  EXPECT_EQ(layer->run.coinsDropped, 3);
  EXPECT_EQ(Foe().hp, 10000);
  harness.Wait(0.6);
  EXPECT_EQ(Foe().hp, 10000 - 3 * 250);
  EXPECT_TRUE(layer->run.actionRunning) << "the script ends 3.8 s after the first meteor";
  harness.Wait(3.2);
  EXPECT_FALSE(layer->run.actionRunning);
  EXPECT_EQ(layer->battleView->Position().x, 0) << "the shaking has stopped";
}

TEST_F(MeteoFlow, MeteorsOnACorpseDealNothingAndTheMonsterDiesOnce) {
  CastMeteo(300);
  harness.Wait(2.0);
  EXPECT_EQ(Foe().hp, 300 - 2 * 250);
  harness.Wait(1.0);
  EXPECT_TRUE(layer->run.battleResultShown);
  EXPECT_EQ(layer->run.moneyGained, 2) << "one victory: level 1 x (1 % 10 + 1)";
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

TEST_F(BattleFlow, TicksThatKillTheMonsterStopItsAttack) {
  StartRun();
  EnterBattle(0);
  Foe().hp = 30;
  Foe().bleedPerTurn = 20;
  Foe().bleedTurns = 2;
  Foe().poisonPerTurn = 15;
  Foe().poisonTurns = 3;
  const int hp = Hero().hp;
  layer->battle.battleAction = 3;
  rng.Push(4);  // the victory gold, and nothing else may draw
  const std::size_t drawn = rng.Used();
  layer->BeforeMonserAttackProcess();
  harness.Wait(0.1);
  EXPECT_EQ(Foe().hp, 10) << "bleeding first";
  harness.Wait(0.6);
  EXPECT_EQ(Foe().hp, -5);
  harness.Wait(2.0);
  EXPECT_EQ(Hero().hp, hp) << "a dead monster does not attack";
  EXPECT_TRUE(layer->run.battleResultShown);
  EXPECT_EQ(layer->run.moneyGained, 5);
  EXPECT_EQ(rng.Used(), drawn + 1);
  EXPECT_EQ(rng.Overruns(), 0u);
}

TEST_F(BattleFlow, AHiddenHeroIsNotAttackedWhileTheTicksGoOn) {
  g_Info.selectedChar = kNinja;
  g_Info.level[kNinja] = 1;
  g_Info.active[kNinja] = true;
  StartRun();
  EnterBattle(0);
  Hero().hideTurns = 2;
  Foe().poisonPerTurn = 5;
  Foe().poisonTurns = 4;
  const int hp = Hero().hp;
  layer->battle.battleAction = 4;
  const std::size_t drawn = rng.Used();
  layer->BeforeMonserAttackProcess();
  harness.Wait(2.0);
  EXPECT_EQ(Hero().hp, hp);
  EXPECT_EQ(Foe().hp, 85);
  EXPECT_EQ(Hero().hideTurns, 1) << "the turn after the monster's counts down";
  EXPECT_EQ(rng.Used(), drawn);
  EXPECT_TRUE(layer->TouchEnabled());
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

TEST_F(BattleFlow, AJackpotWithChanceDropsTwiceTheCoinsIntoThePurse) {
  StartRun();
  EnterBattle(0);
  layer->run.runMoney = 10;
  layer->BuyChance();
  ASSERT_EQ(layer->run.runMoney, 0);
  // Every draw is 2: gold on every reel, and the jackpot draw gives 2 % 100 + 1 = 3 coins.
  rng.Push(2);
  Tap(kAction);
  harness.Wait(0.5);
  Tap(kAction);
  harness.Wait(2.3);
  ASSERT_EQ(layer->reels.Code(), 222);
  EXPECT_EQ(layer->run.coinsToDrop, 6);
  harness.Wait(0.3);
  EXPECT_EQ(layer->run.coinsDropped, 6);
  EXPECT_FALSE(layer->run.actionRunning) << "the turn ends while the coins still fly";
  EXPECT_FALSE(layer->battle.chanceActive);
  EXPECT_EQ(layer->run.runMoney, 0);
  harness.Wait(2.0);
  EXPECT_EQ(layer->run.runMoney, 6);
  EXPECT_EQ(layer->run.moneyGained, 6);
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

TEST_F(BattleFlow, ARevivedMonkLeavesTheOldAuraBehind) {
  g_Info.selectedChar = kMonk;
  g_Info.level[kMonk] = 2;
  g_Info.active[kMonk] = true;
  g_Info.skillLv[kMonk][0] = 1;
  g_Info.treasureCount[11] = 1;
  StartRun();
  EnterBattle(0);
  layer->battle.attackType = 1;
  layer->PlayerAttack();  // Focus: the aura goes up
  ASSERT_TRUE(layer->battle.focusAura);
  ASSERT_NE(layer->heroFrame->GetChildByTag(0), nullptr);
  Hero().hp = 0;
  layer->BattleTurnEnd();
  harness.Wait(3.0);
  EXPECT_FALSE(layer->battle.focusAura);
  EXPECT_EQ(layer->heroFrame->GetChildByTag(0), nullptr);
  EXPECT_EQ(Hero().atk, layer->run.baseAtk);
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

struct LastLevelCase {
  const char* name;
  bool boss;
  int damage;  // 2 x (2 x ATK - DEF 4) on an odd draw
  int fires;
};

class LastLevelAttack : public BattleFlow, public ::testing::WithParamInterface<LastLevelCase> {};

// Only the final boss breathes fire, and its fire hits like any claw: a LUK-60 monster never
// misses, and the warrior falls at the turn end.
TEST_P(LastLevelAttack, FireOnlyFromTheBossAndTheBlowFollowsTheFormula) {
  const LastLevelCase& c = GetParam();
  g_Info.dungeonLv = 10;
  StartRun();
  layer->run.atGoal = c.boss;
  EnterBattle(0);
  const int hp = Hero().hp;
  layer->battle.battleAction = 3;
  rng.Push(0);  // the hit roll: 0 + LUK 60 is no miss
  rng.Push(1);  // odd: no random part
  layer->BeforeMonserAttackProcess();
  harness.Wait(0.45);
  EXPECT_EQ(Hero().hp, hp - c.damage);
  EXPECT_EQ(log.Count("effect se_fire.wav"), c.fires);
  EXPECT_EQ(log.Count("effect se_monster_hit.wav"), 1);
  harness.Wait(2.0);
  EXPECT_TRUE(layer->run.resultShown) << "the hero has fallen and the run is over";
}

INSTANTIATE_TEST_SUITE_P(Level10, LastLevelAttack,
                         ::testing::Values(LastLevelCase{"boss", true, 2 * (2 * 345 - 4), 1},
                                           LastLevelCase{"first_kind", false, 2 * (2 * 275 - 4),
                                                         0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dd

namespace dd {
namespace {

// The Shadow's blow rolls its hit first and draws its bonus only when it lands: a miss leaves
// the bonus draw to whatever comes next.
TEST_F(BattleFlow, ShadowDrawsItsBonusOnlyAfterALandedHit) {
  struct {
    const char* name;
    std::vector<long> draws;  // hit roll, then (on a hit) bonus and damage parity
    bool lands;
  } cases[] = {
      {"hit", {50, 13, 1}, true},
      {"miss", {0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_Info.selectedChar = kNinja;
    g_Info.level[kNinja] = 6;
    g_Info.active[kNinja] = true;
    g_Info.skillLv[kNinja][2] = 3;  // the bonus is a draw % 30
    StartRun();
    EnterBattle(0);
    Foe().hp = 1000;
    Hero().luk = 1;  // a hit roll of 0 + LUK 1 + hit rate 0 misses, 50 lands
    Hero().hitRate = 0;
    layer->battle.battleAction = 1;
    layer->battle.attackType = 3;
    const std::size_t used = rng.Used();
    for (long d : c.draws) rng.Push(d);
    layer->PlayerAttack();
    harness.Wait(0.7);
    EXPECT_EQ(rng.Used() - used, c.draws.size());
    EXPECT_EQ(rng.Overruns(), 0u);
    // 2 x (2 x (ATK x 1.0 + 13) - DEF 5) on an odd parity draw.
    const int damage = c.lands ? 2 * (2 * (Hero().atk + 13) - 5) : 0;
    EXPECT_EQ(Foe().hp, 1000 - damage);
  }
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

// The monk's aura rises from a thin band to its full height in a quarter second while it fades in.
TEST_F(BattleFlow, TheFocusAuraGrowsInAsItFadesIn) {
  g_Info.selectedChar = kMonk;
  g_Info.level[kMonk] = 2;
  g_Info.active[kMonk] = true;
  g_Info.skillLv[kMonk][0] = 1;
  StartRun();
  EnterBattle(0);
  layer->battle.attackType = 1;
  layer->PlayerAttack();
  Node* aura = layer->heroFrame->GetChildByTag(0);
  ASSERT_NE(aura, nullptr);
  EXPECT_FLOAT_EQ(aura->ScaleX(), 0.9f);
  EXPECT_FLOAT_EQ(aura->ScaleY(), 0.1f);
  EXPECT_EQ(aura->Opacity(), 0);
  harness.Wait(0.13);
  EXPECT_GT(aura->ScaleY(), 0.3f);
  EXPECT_LT(aura->ScaleY(), 0.7f);
  EXPECT_GT(aura->Opacity(), 60);
  EXPECT_LT(aura->Opacity(), 200);
  harness.Wait(0.2);
  EXPECT_FLOAT_EQ(aura->ScaleX(), 0.9f);
  EXPECT_FLOAT_EQ(aura->ScaleY(), 0.9f);
  EXPECT_EQ(aura->Opacity(), 255);
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

// The mage casts her balls from her own place, a step in front of home, and is back home when
// her turn goes on; the ball leaves from where she stands.
TEST_F(BattleFlow, TheMageStepsToHerPlaceForEveryBallSheCasts) {
  for (int attack : {0, 1, 2}) {  // fireball, ThunderBall, IceBall
    SCOPED_TRACE(attack);
    g_Info.selectedChar = kMage;
    g_Info.level[kMage] = 6;
    g_Info.active[kMage] = true;
    for (int& s : g_Info.skillLv[kMage]) s = 1;
    StartRun();
    EnterBattle(0);
    Foe().hp = 10000;
    for (int i = 0; i < 4; ++i) rng.Push(1);
    layer->battle.battleAction = 1;
    layer->battle.attackType = attack;
    layer->PlayerAttack();
    EXPECT_EQ(layer->heroFrame->Position().x, 230);
    EXPECT_EQ(layer->heroFrame->Position().y, 370);
    bool ballFromHerPlace = false;
    for (const auto& child : layer->battleView->Children()) {
      ballFromHerPlace |= child->Position().x == 230 && child->Position().y == 470;
    }
    EXPECT_TRUE(ballFromHerPlace);
    harness.Wait(0.5);
    EXPECT_LT(Foe().hp, 10000) << "the ball has landed";
    EXPECT_EQ(layer->heroFrame->Position().x, 230);
    harness.Wait(0.4);
    EXPECT_EQ(layer->heroFrame->Position().x, 200);
    EXPECT_EQ(layer->heroFrame->Position().y, 370);
  }
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

// Worked by hand from the rules, not taken from the game: a level-1 run set up at the second
// 1000010 seeds srand48(1000010), whose first lrand48() draws are
//   d0 402689071   d1 558453741   d2  93137715   d3 706074118   d4  764361377
//   d5 1286402543  d6  20807202   d7 849247347   d8 1495083163  d9 1066404225
//   d10 1473980305 d11 969072464  d12 711189244
// The warrior at level 1: ATK 15, DEF 4, LUK 20, hit rate 2, HP 250; his plain blow is (0, 1.0).
//   battle start:   kind = d0 % 3 + 1 = 1 + 1 = 2: area 1's second monster, HP 80, ATK 4, DEF 6,
//                   LUK 20
//   hero turn:      critical d1 % 99 = 87, not < 2: none
//                   hit d2 % 101 + LUK 20 + rate 2 = 60 + 22 = 82, not < 35: lands
//                   d3 even, so the luck part d4 % 20 = 17 is added
//                   damage 1 = 1 x (2 x (2 x trunc(15 x 1.0 + 0) - 6) + 17) = 48 + 17 = 65
//   monster turn:   hit d5 % 101 + LUK 20 = 85 + 20 = 105, not < 55: lands
//                   d6 even, so d7 % 20 = 7 is added
//                   damage 2 = (3 - 2) x (2 x (2 x 4 - DEF 4) + 7) = 8 + 7 = 15
//                   then the hero shakes by d8 % 10 + 2 = 5
//   hero turn:      critical d9 % 99 = 84: none; hit d10 % 101 + 22 = 41 + 22 = 63: lands
//                   d11 even, d12 % 20 = 4
//                   damage 3 = 48 + 4 = 52: the monster, at 80 - 65 = 15, falls
TEST_F(BattleFlow, TheFirstThreeBlowsOfALevelOneBattleFromAKnownSecond) {
  LibcRng drawn;
  Platform().rng = &drawn;
  clock.Advance(10);  // the second 1000010
  StartRun();
  layer->MapEventBattle();
  harness.Wait(1.6);
  ASSERT_EQ(Foe().kind, 2);
  ASSERT_EQ(Foe().hp, 80);
  ASSERT_EQ(Hero().hp, 250);

  layer->battle.battleAction = 1;  // a hero outcome of the reels
  layer->BeforePlayerAttackProcess();
  harness.Wait(1.5);
  EXPECT_EQ(layer->damageLabel->String(), "65");
  EXPECT_EQ(Foe().hp, 80 - 65);

  layer->battle.battleAction = 3;  // a monster outcome
  layer->BeforeMonserAttackProcess();
  harness.Wait(2.0);
  EXPECT_EQ(layer->damageLabel->String(), "15");
  EXPECT_EQ(Hero().hp, 250 - 15);

  layer->battle.battleAction = 1;
  layer->BeforePlayerAttackProcess();
  harness.Wait(0.5);
  EXPECT_EQ(layer->damageLabel->String(), "52");
  EXPECT_EQ(Foe().hp, 15 - 52);
}

}  // namespace
}  // namespace dd
