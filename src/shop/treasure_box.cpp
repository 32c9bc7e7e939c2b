/*
 * Holds the chances, timing and effects of the treasure box without any drawing. The roulette
 * functions feed the show, DrawBoxPrize picks the real prize from one banded number, and
 * ApplyBoxPrize writes it to the record and the store as one saved action.
 */
#include "shop/treasure_box.h"

#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/saturating.h"
#include "state/saved_action.h"

namespace dd {

namespace {

// The roulette slows down over its first six steps, then ticks fast to the end.
constexpr float kSlowPauses[] = {0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};
constexpr float kFastPause = 0.1f;

int GoldAmount(Rng& rng) {
  return static_cast<int>(rng.Next() % 100) + 1;
}

}  // namespace

float RoulettePause(int step) {
  return step >= 0 && step < 6 ? kSlowPauses[step] : kFastPause;
}

int RouletteIcon(Rng& rng, bool vikingHired, int lastIcon) {
  const long icons = vikingHired ? 4 : 5;
  int icon;
  // Draws again until the icon changes. A hired viking leaves icons 0 to 3, so his picture no
  // longer comes up.
  do {
    icon = static_cast<int>(rng.Next() % icons);
  } while (icon == lastIcon);
  return icon;
}

int BoxBandValue(long draw) {
  // The result lies in 0 to 9998. A draw of 0 gives 500, an HP potion; 35 gives 4000, in the
  // viking's band; 100 gives 10500 % 9999 = 501.
  return static_cast<int>((draw % 10001 * 100 + 500) % 9999);
}

BoxPrize DrawBoxPrize(Rng& rng, bool vikingHired) {
  const int a = BoxBandValue(rng.Next());
  if (a <= 1999) return {kPrizeHpPotion, 0};
  if (a >= 2000 && a <= 3999) return {kPrizeMpPotion, 0};
  if (a >= 4001 && a <= 5999) return {kPrizeBomb, 0};
  if (a >= 6001 && a <= 9799) return {kPrizeGold, GoldAmount(rng)};
  // 4000, 6000 and 9800 .. 9998: the viking's band.
  if (!vikingHired) return {kPrizeViking, 0};
  // Once the viking is hired his band pays gold, so he is not won twice and his level is not set
  // back to 1.
  return {kPrizeGold, GoldAmount(rng)};
}

std::string ApplyBoxPrize(const BoxPrize& prize, Info& info, KeyValueStore& store) {
  // Opened before the first change, so that everything up to Commit belongs to one action.
  SavedAction saving(info, store);
  switch (prize.code) {
    case kPrizeHpPotion:
      store.SetInt(keys::HpPotionCnt(), ++info.hpPotions);
      break;
    case kPrizeMpPotion:
      store.SetInt(keys::MpPotionCnt(), ++info.mpPotions);
      break;
    case kPrizeBomb:
      store.SetInt(keys::BombCnt(), ++info.bombs);
      break;
    case kPrizeGold:
      info.money = SaturatingAdd(info.money, prize.amount);
      store.SetInt(keys::Money(), info.money);
      break;
    case kPrizeViking:
      store.SetBool(keys::CharacterActive(kViking), true);
      info.active[kViking] = true;
      store.SetInt(keys::CharacterLv(kViking), 1);
      info.level[kViking] = 1;
      break;
    default:
      break;
  }
  // An empty text means the prize was kept; the caller shows a non-empty one in place of the prize
  // text.
  const std::string problem = saving.Commit() ? "" : saving.NotSavedText();
  store.Flush();
  return problem;
}

std::string BoxPrizeText(const BoxPrize& prize) {
  switch (prize.code) {
    case kPrizeHpPotion:
      return "You got the HP Potion.";
    case kPrizeMpPotion:
      return "You got the MP Potion.";
    case kPrizeBomb:
      return "You got the Bomb.";
    case kPrizeGold:
      return FormatText("You got the %d money", prize.amount);
    case kPrizeViking:
      return "You hired viking";
    default:
      return "";
  }
}

}  // namespace dd
