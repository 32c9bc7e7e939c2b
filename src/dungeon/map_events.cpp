/*
 * Turns a map event into its look, its effect on hero and run, and its notice text.
 * ApplyInstanceEvent is the hub: where an event needs chance it takes one draw from the generator,
 * passes it through a small pure rule such as SpringHeal, writes the result and words the notice
 * from it. The rules take the raw draw as an argument, so each gives the same value for the same
 * number. The hunchback goes its own way, through a growing time and gold per tap.
 */
#include "dungeon/map_events.h"

#include "platform/text_format.h"
#include "state/saturating.h"

namespace dd {

namespace {

// Two-line notices: a title and the gain.
std::vector<NoticeLine> GainNotice(const char* title, std::string gain) {
  return {{title, 44, 90}, {std::move(gain), 44, 70}};
}

// Three-line notices of the effects that last the whole run.
std::vector<NoticeLine> LastingNotice(const char* first, const char* second, std::string value) {
  return {{first, 44, 95}, {second, 44, 75}, {std::move(value), 44, 55}};
}

int Capped(int value, int cap) {
  return value > cap ? cap : value;
}

}  // namespace

InstanceEventLook LookOfEvent(MapEvent event) {
  switch (event) {
    case MapEvent::kTrap:
      return {"img_event_03(230x210).png", "se_player_hit.wav", true, EventFlash::kWhite};
    case MapEvent::kAtkBuff:
      return {"img_event_01(230x210).png", "es_flash.wav", false, EventFlash::kBrighten};
    case MapEvent::kDefBuff:
      return {"img_event_02(230x210).png", "es_flash.wav", false, EventFlash::kBrighten};
    case MapEvent::kHeal:
      return {"img_event_04(230x210).png", "es_flash.wav", false, EventFlash::kBrighten};
    case MapEvent::kMeditation:
      return {"img_event_05(230x210).png", "es_flash.wav", false, EventFlash::kBrighten};
    case MapEvent::kPoisonGas:
      return {"img_event_06(230x210).png", "", false, EventFlash::kNone};
    case MapEvent::kGoblinShield:
      return {"img_event_07(230x210).png", "", false, EventFlash::kNone};
    case MapEvent::kHunchback:
      return {"img_event_99(230x210).png", "", false, EventFlash::kNone};
    default:
      return {};
  }
}

// The result is cut towards zero, so the loss rounds up: 15 HP becomes 13 and 1 HP becomes 0.
int TrapHp(int hp) {
  return static_cast<int>(hp - hp * 0.1);
}

// Of eleven remainders, 0 to 5 give 0.10, 6 to 8 give 0.25, and 9 and 10 give 0.50.
float AtkBuffFactor(long draw) {
  const long c = draw % 11;
  const int percent = c <= 5 ? 10 : c <= 8 ? 25 : 50;
  return static_cast<float>(percent * 0.01);
}

// The gain is a share of the base ATK, so repeated buffs add up without compounding: ATK 130 on
// base 100 with 0.25 gives 155.
int BuffedAtk(int atk, int baseAtk, float factor) {
  return static_cast<int>(static_cast<float>(atk) + static_cast<float>(baseAtk) * factor);
}

// Gives 0 to 9, each equally often over the twenty remainders. Draw 0 gives 602 % 10 = 2, and draw
// 8 gives 1410 % 10 = 0, so a buff may add nothing.
int DefBuffGain(long draw) {
  return static_cast<int>(((draw % 20 + 1) * 101 + 501) % 10);
}

// Gives 0 to 499. Remainders 0 and 500 both give 1; the other values come up once each.
int SpringHeal(long draw) {
  return static_cast<int>(((draw % 501) * 11 + 501) % 500);
}

// Gives 0 to 99; draw 9 makes 600 % 100 = 0.
int MeditationGain(long draw) {
  return static_cast<int>(((draw % 101) * 11 + 501) % 100);
}

int PoisonGasDamage(long draw) {
  return SpringHeal(draw);
}

int GoblinShieldDef(long draw) {
  return static_cast<int>(draw % 51 + 1);
}

// The vitals are passed by value but hold references, so writes to them reach the hero.
std::vector<NoticeLine> ApplyInstanceEvent(MapEvent event, Rng& rng, HeroVitals hero,
                                           RunState& run) {
  switch (event) {
    case MapEvent::kTrap:
      hero.hp = TrapHp(hero.hp);
      return {{"You've got the trap. You lose HP 10%.", 44, 40, 210, 70}};
    case MapEvent::kAtkBuff: {
      const float factor = AtkBuffFactor(rng.Next());
      hero.atk = BuffedAtk(hero.atk, run.baseAtk, factor);
      return GainNotice("You've got the power!",
                        FormatText("You got +(%3.1f)ATK.", static_cast<double>(factor)));
    }
    case MapEvent::kDefBuff: {
      const int gain = DefBuffGain(rng.Next());
      hero.def += gain;
      return GainNotice("You've got the sheild!", FormatText("You got +(%d)DEF.", gain));
    }
    case MapEvent::kHeal: {
      const int gain = SpringHeal(rng.Next());
      // The sum is cut to the maximum, while the notice names the full draw, even when less was
      // needed.
      hero.hp = Capped(SaturatingAdd(hero.hp, gain), run.maxHp);
      return GainNotice("You've found the Bethesda", FormatText("You got +(%d)HP.", gain));
    }
    case MapEvent::kMeditation: {
      const int gain = MeditationGain(rng.Next());
      hero.mp = Capped(hero.mp + gain, run.maxMp);
      return GainNotice("You've stared meditation", FormatText("You got +(%d)MP.", gain));
    }
    case MapEvent::kPoisonGas:
      run.poisoned = true;
      // Drawn once and kept in the run, so the amount in the notice stays the one on record.
      run.poisonDamage = PoisonGasDamage(rng.Next());
      return LastingNotice("Posionous gas flowing out!!", "Every time you throw the dice",
                           FormatText("-(%d)HP.", run.poisonDamage));
    case MapEvent::kGoblinShield:
      run.goblinShield = GoblinShieldDef(rng.Next());
      return LastingNotice("Goblin's Shield", "Every Monster",
                           FormatText("+(%d)DEF.", run.goblinShield));
    default:
      return {};
  }
}

float HunchbackGrowSeconds(Rng& rng) {
  return static_cast<float>(rng.Next() % 100 + 1) * 0.1f;
}

int TapHunchback(Rng& rng, RunState& run) {
  const int gold = static_cast<int>(rng.Next() % 10 + 1);
  run.runMoney = SaturatingAdd(run.runMoney, gold);
  run.moneyGained += gold;
  return gold;
}

std::string HunchbackGoldText(int gold) {
  return FormatText(" +%d ", gold);
}

}  // namespace dd
