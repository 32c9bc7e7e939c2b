/*
 * Checks the instance events of the track: what each does to the hero's stats and the run, which
 * notice lines it returns and how it looks and sounds. ApplyInstanceEvent takes the hero's stats
 * by reference and changes them in place, while effects that last, such as poison and the shield,
 * go into the run state. Scripted draws fix each outcome, and the number of draws used is checked
 * along with the result. The hunchback has functions of its own for growing and for being tapped.
 */
#include "dungeon/map_events.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

// A stand-alone copy of the four stats, so that a row can hold them before and after the event and
// compare them in one go.
struct Hero {
  int hp, mp, atk, def;
};

bool operator==(const Hero& a, const Hero& b) {
  return a.hp == b.hp && a.mp == b.mp && a.atk == b.atk && a.def == b.def;
}

// Found by the test library through the argument's namespace, so a failed comparison prints the
// stats and not raw bytes.
std::ostream& operator<<(std::ostream& out, const Hero& h) {
  return out << "hp " << h.hp << " mp " << h.mp << " atk " << h.atk << " def " << h.def;
}

TEST(MapEventsTest, EffectsAndNoticesOfTheNoticeEvents) {
  struct Case {
    const char* name;
    MapEvent event;
    // -1 marks an event that must not draw. Nothing is pushed for it, and Used() is then expected
    // to be 0.
    long draw;
    Hero before;
    Hero after;
    std::vector<std::string> lines;
  };
  const Hero base{100, 50, 30, 4};
  // The trap keeps the whole part of 90%: 15 becomes 13 and 1 becomes 0, so it can kill. The
  // attack draw wraps at 11, and 20 therefore acts as 9. Its bonus is a share of baseAtk, not of
  // the current attack: 37 + 15 = 52. A quarter of 30 is 7.5, which takes 30 to 37, and the notice
  // shows 0.25 as 0.2.
  const Case cases[] = {
      {"trap 15",
       MapEvent::kTrap,
       -1,
       {15, 50, 30, 4},
       {13, 50, 30, 4},
       {"You've got the trap. You lose HP 10%."}},
      {"trap 10",
       MapEvent::kTrap,
       -1,
       {10, 50, 30, 4},
       {9, 50, 30, 4},
       {"You've got the trap. You lose HP 10%."}},
      {"trap kills at 1 HP",
       MapEvent::kTrap,
       -1,
       {1, 50, 30, 4},
       {0, 50, 30, 4},
       {"You've got the trap. You lose HP 10%."}},
      {"atk 10%",
       MapEvent::kAtkBuff,
       5,
       base,
       {100, 50, 33, 4},
       {"You've got the power!", "You got +(0.1)ATK."}},
      {"atk 25% cut",
       MapEvent::kAtkBuff,
       7,
       base,
       {100, 50, 37, 4},
       {"You've got the power!", "You got +(0.2)ATK."}},
      {"atk 25% low end",
       MapEvent::kAtkBuff,
       6,
       base,
       {100, 50, 37, 4},
       {"You've got the power!", "You got +(0.2)ATK."}},
      {"atk 50%",
       MapEvent::kAtkBuff,
       11 + 9,
       base,
       {100, 50, 45, 4},
       {"You've got the power!", "You got +(0.5)ATK."}},
      {"atk 50% top",
       MapEvent::kAtkBuff,
       10,
       base,
       {100, 50, 45, 4},
       {"You've got the power!", "You got +(0.5)ATK."}},
      {"atk builds on the base",
       MapEvent::kAtkBuff,
       9,
       {100, 50, 37, 4},
       {100, 50, 52, 4},
       {"You've got the power!", "You got +(0.5)ATK."}},
      {"def 2",
       MapEvent::kDefBuff,
       0,
       base,
       {100, 50, 30, 6},
       {"You've got the sheild!", "You got +(2)DEF."}},
      {"def 9",
       MapEvent::kDefBuff,
       7,
       base,
       {100, 50, 30, 13},
       {"You've got the sheild!", "You got +(9)DEF."}},
      {"def 0",
       MapEvent::kDefBuff,
       28,
       base,
       {100, 50, 30, 4},
       {"You've got the sheild!", "You got +(0)DEF."}},
      {"def 1",
       MapEvent::kDefBuff,
       19,
       base,
       {100, 50, 30, 5},
       {"You've got the sheild!", "You got +(1)DEF."}},
      {"spring",
       MapEvent::kHeal,
       1,
       base,
       {112, 50, 30, 4},
       {"You've found the Bethesda", "You got +(12)HP."}},
      {"spring capped",
       MapEvent::kHeal,
       45,
       base,
       {300, 50, 30, 4},
       {"You've found the Bethesda", "You got +(496)HP."}},
      {"spring at full hp",
       MapEvent::kHeal,
       501,
       {300, 50, 30, 4},
       {300, 50, 30, 4},
       {"You've found the Bethesda", "You got +(1)HP."}},
      {"meditation",
       MapEvent::kMeditation,
       8,
       {100, 10, 30, 4},
       {100, 99, 30, 4},
       {"You've stared meditation", "You got +(89)MP."}},
      {"meditation capped",
       MapEvent::kMeditation,
       8,
       base,
       {100, 120, 30, 4},
       {"You've stared meditation", "You got +(89)MP."}},
      {"meditation of nothing",
       MapEvent::kMeditation,
       9,
       base,
       base,
       {"You've stared meditation", "You got +(0)MP."}},
      {"meditation wraps its draw at 101",
       MapEvent::kMeditation,
       101,
       {100, 10, 30, 4},
       {100, 11, 30, 4},
       {"You've stared meditation", "You got +(1)MP."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunState run;
    // These limits cap the spring and the meditation. A heal of 496 on 100 HP stops at 300 and a
    // gain of 89 on 50 MP stops at 120, but the notice still names the full amount drawn.
    run.maxHp = 300;
    run.maxMp = 120;
    // The attack buff is computed from this value, so it must be set even though the hero carries
    // an attack of its own.
    run.baseAtk = 30;
    Hero hero = c.before;
    ScriptedRng rng;
    if (c.draw >= 0) rng.Push(c.draw);
    // The braces bind references to the local hero, so the call's changes can be read from it
    // afterwards.
    const auto lines =
        ApplyInstanceEvent(c.event, rng, {hero.hp, hero.mp, hero.atk, hero.def}, run);
    EXPECT_EQ(hero, c.after);
    EXPECT_EQ(rng.Used(), c.draw >= 0 ? 1u : 0u);
    EXPECT_EQ(rng.Overruns(), 0u);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].text, c.lines[i]);
    // None of the events in this table may leave a lasting effect on the run.
    EXPECT_FALSE(run.poisoned);
    EXPECT_EQ(run.goblinShield, 0);
  }
}

TEST(MapEventsTest, NoticeLinesArePlacedInTheNotice) {
  RunState run;
  int hp = 50, mp = 0, atk = 0, def = 0;
  // Two draws are enough for three events, because the trap takes none.
  ScriptedRng rng({0, 0});
  const auto trap = ApplyInstanceEvent(MapEvent::kTrap, rng, {hp, mp, atk, def}, run);
  ASSERT_EQ(trap.size(), 1u);
  EXPECT_EQ(trap[0].x, 44);
  EXPECT_EQ(trap[0].y, 40);
  // Only the trap's long single line is wrapped, in a 210 by 70 box. The shorter lines have a wrap
  // width of 0 and are stacked 20 apart, starting at 90 for two lines and at 95 for three.
  EXPECT_EQ(trap[0].wrapWidth, 210);
  EXPECT_EQ(trap[0].wrapHeight, 70);
  const auto def2 = ApplyInstanceEvent(MapEvent::kDefBuff, rng, {hp, mp, atk, def}, run);
  ASSERT_EQ(def2.size(), 2u);
  EXPECT_EQ(def2[0].y, 90);
  EXPECT_EQ(def2[1].y, 70);
  EXPECT_EQ(def2[1].wrapWidth, 0);
  const auto gas = ApplyInstanceEvent(MapEvent::kPoisonGas, rng, {hp, mp, atk, def}, run);
  ASSERT_EQ(gas.size(), 3u);
  EXPECT_EQ(gas[0].y, 95);
  EXPECT_EQ(gas[1].y, 75);
  EXPECT_EQ(gas[2].y, 55);
  EXPECT_EQ(gas[2].x, 44);
}

TEST(MapEventsTest, PoisonGasAndGoblinShieldLastTheRun) {
  struct Case {
    MapEvent event;
    long draw;
    int poisonDamage, goblinShield;
    std::vector<std::string> lines;
  };
  // The shield is the draw modulo 51, plus 1: 50 gives 51, and 51 wraps round to 1. The gas rows
  // fit 11 times the wrapped draw plus 1, modulo 500: 359 gives 3950 and so 450.
  const Case cases[] = {
      {MapEvent::kPoisonGas,
       359,
       450,
       0,
       {"Posionous gas flowing out!!", "Every time you throw the dice", "-(450)HP."}},
      {MapEvent::kPoisonGas,
       9,
       100,
       0,
       {"Posionous gas flowing out!!", "Every time you throw the dice", "-(100)HP."}},
      // The draw wraps at 501, not at 500.
      {MapEvent::kPoisonGas,
       501,
       1,
       0,
       {"Posionous gas flowing out!!", "Every time you throw the dice", "-(1)HP."}},
      {MapEvent::kGoblinShield, 50, 0, 51, {"Goblin's Shield", "Every Monster", "+(51)DEF."}},
      {MapEvent::kGoblinShield, 51, 0, 1, {"Goblin's Shield", "Every Monster", "+(1)DEF."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    RunState run;
    int hp = 200, mp = 5, atk = 30, def = 4;
    ScriptedRng rng({c.draw});
    const auto lines = ApplyInstanceEvent(c.event, rng, {hp, mp, atk, def}, run);
    EXPECT_EQ(run.poisoned, c.event == MapEvent::kPoisonGas);
    EXPECT_EQ(run.poisonDamage, c.poisonDamage);
    EXPECT_EQ(run.goblinShield, c.goblinShield);
    // Neither touches the hero now: the gas costs HP at later throws, the shield DEF in battle.
    EXPECT_EQ(hp, 200);
    EXPECT_EQ(def, 4);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].text, c.lines[i]);
  }
}

TEST(MapEventsTest, SpringAndMeditationFavourOne) {
  // The gain formulas are not uniform: two draws of the modulus land on 1.
  EXPECT_EQ(SpringHeal(0), 1);
  EXPECT_EQ(SpringHeal(500), 1);
  EXPECT_EQ(SpringHeal(501), 1);
  // The same pattern with 101 and 100: draw 100 gives 1101, which leaves 1.
  EXPECT_EQ(MeditationGain(0), 1);
  EXPECT_EQ(MeditationGain(100), 1);
  int ones = 0;
  // One full cycle of the modulus. The gain stays within 0 to 499, so a spring can heal nothing at
  // all.
  for (long d = 0; d < 501; ++d) {
    const int h = SpringHeal(d);
    ASSERT_GE(h, 0);
    ASSERT_LT(h, 500);
    ones += h == 1;
  }
  EXPECT_EQ(ones, 2);
}

TEST(MapEventsTest, HunchbackGrowthAndGold) {
  // The time is the draw modulo 100, plus 1, in tenths of a second: 150 gives 51 tenths, and the
  // range runs from 0.1 to 10 seconds.
  const std::pair<long, float> growth[] = {{0, 0.1f}, {99, 10.0f}, {150, 5.1f}, {1000, 0.1f}};
  for (const auto& [draw, seconds] : growth) {
    ScriptedRng rng({draw});
    EXPECT_FLOAT_EQ(HunchbackGrowSeconds(rng), seconds) << draw;
  }

  RunState run;
  run.runMoney = 500;
  // Each tap pays the draw modulo 10, plus 1, so 19 pays 10 just as 9 does. The four taps add 1 +
  // 10 + 10 + 7 = 28 to both the run's purse and its gain.
  ScriptedRng rng({0, 9, 19, 6});
  EXPECT_EQ(TapHunchback(rng, run), 1);
  EXPECT_EQ(TapHunchback(rng, run), 10);
  EXPECT_EQ(TapHunchback(rng, run), 10);
  EXPECT_EQ(TapHunchback(rng, run), 7);
  EXPECT_EQ(run.runMoney, 528);
  EXPECT_EQ(run.moneyGained, 28);
  // The spaces on both sides belong to the text.
  EXPECT_EQ(HunchbackGoldText(7), " +7 ");
}

TEST(MapEventsTest, OnlyTheTrapShakesAndOnlyTheBuffsBrighten) {
  for (MapEvent event :
       {MapEvent::kAtkBuff, MapEvent::kDefBuff, MapEvent::kHeal, MapEvent::kMeditation}) {
    const InstanceEventLook look = LookOfEvent(event);
    EXPECT_EQ(look.sound, "es_flash.wav");
    EXPECT_EQ(look.flash, EventFlash::kBrighten);
    EXPECT_FALSE(look.shakesStage);
  }
  const InstanceEventLook trap = LookOfEvent(MapEvent::kTrap);
  EXPECT_EQ(trap.sound, "se_player_hit.wav");
  EXPECT_EQ(trap.flash, EventFlash::kWhite);
  EXPECT_TRUE(trap.shakesStage);
  // These events have neither sound nor flash in their look, although the hunchback still has a
  // picture, so a caller must accept an empty sound name.
  for (MapEvent event : {MapEvent::kPoisonGas, MapEvent::kGoblinShield, MapEvent::kHunchback}) {
    const InstanceEventLook look = LookOfEvent(event);
    EXPECT_TRUE(look.sound.empty());
    EXPECT_EQ(look.flash, EventFlash::kNone);
  }
  EXPECT_EQ(LookOfEvent(MapEvent::kHunchback).picture, "img_event_99(230x210).png");
}

}  // namespace
}  // namespace dd
