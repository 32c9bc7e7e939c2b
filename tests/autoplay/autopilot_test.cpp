// What the autopilot does on a screen, from the screen alone.

#include "autoplay/autopilot.h"

#include <gtest/gtest.h>

#include "autoplay/screen_places.h"
#include "hub/hub_touches.h"
#include "shop/shop_touches.h"

namespace dd {
namespace {

// The size of the cell is fixed, so tests tell buttons of one picture apart by the cell's corner,
// the tag and the order.
ViewButton Button(const char* picture, float cellX, float cellY, Vec2 centre, int tag = -1,
                  int order = 0) {
  ViewButton b;
  b.picture = picture;
  b.cell = {cellX, cellY, 68, 46};
  b.centre = centre;
  b.tag = tag;
  b.order = order;
  b.onScreen = true;
  return b;
}

RunView Battle(int hp, int maxHp, int mp) {
  RunView run;
  run.level = 2;
  run.hp = hp;
  run.maxHp = maxHp;
  run.mp = mp;
  run.maxMp = 50;
  run.inBattle = true;
  run.runMoney = 100;
  run.monsterHp = 80;
  return run;
}

ScreenView RunScreen(RunView run) {
  ScreenView view;
  view.scene = "MapLayer";
  view.run = std::move(run);
  return view;
}

// Checks the kind of gesture as well, since a hold at the right spot would be a wrong answer too.
void ExpectTap(const Gesture& g, Vec2 at, const char* what) {
  EXPECT_EQ(g.kind, Gesture::Kind::kTap) << what;
  EXPECT_FLOAT_EQ(g.from.x, at.x) << what;
  EXPECT_FLOAT_EQ(g.from.y, at.y) << what;
}

// Free choices that differ from each other, so the tapped point shows which button the pilot
// picked.
constexpr Vec2 kPotion{100, 200};
constexpr Vec2 kYes{180, 150};
constexpr Vec2 kNo{250, 150};

TEST(Autopilot, FightsByItsTable) {
  PartyFacts warrior;  // level 2 offers Rush, which asks 10 MP at skill level 1
  warrior.level[0] = 2;
  warrior.skillLv[0][0] = 1;
  warrior.hpPotions = 1;

  struct Case {
    const char* what;
    RunView run;
    bool bagOpen;
    Vec2 expected;
  };
  RunView spinning = Battle(90, 100, 0);
  spinning.reelsSpinning = true;
  const Case cases[] = {
      {"the reels spin: stop them", spinning, false, places::kAction},
      {"HP low, bag shut: open it", Battle(39, 100, 0), false, places::kBag},
      {"HP low, bag open: drink", Battle(39, 100, 0), true, kPotion},
      {"HP at the threshold: no potion", Battle(40, 100, 0), false, places::kAction},
      {"HP fine, bag open: shut it", Battle(90, 100, 0), true, places::kBag},
      {"MP pays for Rush: open the skills", Battle(90, 100, 10), false, places::kHero},
      {"MP short of Rush: spin", Battle(90, 100, 9), false, places::kAction},
  };
  for (const Case& c : cases) {
    Autopilot pilot{Strategy()};
    ScreenView view = RunScreen(c.run);
    if (c.bagOpen) view.buttons.push_back(Button(pictures::kShopIcons, 0, 0, kPotion, 0));
    ExpectTap(pilot.Next(view, warrior), c.expected, c.what);
  }

  PartyFacts noPotions = warrior;
  noPotions.hpPotions = 0;
  Autopilot pilot{Strategy()};
  ExpectTap(pilot.Next(RunScreen(Battle(10, 100, 0)), noPotions), places::kAction,
            "no potion left");
}

TEST(Autopilot, ArmsTheSkillItOpenedThenSpins) {
  PartyFacts warrior;
  warrior.level[0] = 2;
  Autopilot pilot{Strategy()};
  ExpectTap(pilot.Next(RunScreen(Battle(90, 100, 10)), warrior), places::kHero, "open");
  ScreenView menu = RunScreen(Battle(90, 100, 10));
  // Both icons come from one picture and differ in cell and order; the first is expected to be
  // tapped.
  menu.buttons.push_back(Button(pictures::kSkillIcons, 0, 0, {74, 370}, -1, 0));
  menu.buttons.push_back(Button(pictures::kSkillIcons, 148, 0, {74, 320}, -1, 1));
  ExpectTap(pilot.Next(menu, warrior), {74, 370}, "Rush, the one skill level 2 offers");
  // The menu refused (or closed): the turn goes on rather than opening it again.
  ExpectTap(pilot.Next(RunScreen(Battle(90, 100, 10)), warrior), places::kAction, "spin");
}

TEST(Autopilot, AnswersTheRunsQuestionsByItsTable) {
  struct Case {
    const char* text;
    int hp;
    int purse;
    Vec2 expected;
  };
  const Case cases[] = {
      {"Do you want to exit the dungeon? If you die, you will lose this treasure. ", 59, 50, kYes},
      {"Do you want to exit the dungeon? If you die, you will lose this treasure. ", 60, 50, kNo},
      {"The taverns were found. Would you like to get into?", 90, 10, kYes},
      {"The taverns were found. Would you like to get into?", 90, 9, kNo},
      {"Do you want to hire the monk?", 90, 0, kYes},
  };
  for (const Case& c : cases) {
    Autopilot pilot{Strategy()};
    RunView run;
    run.hp = c.hp;
    run.maxHp = 100;
    run.runMoney = c.purse;
    run.popupOpen = true;
    ScreenView view = RunScreen(run);
    view.texts.push_back(c.text);
    view.buttons.push_back(Button(pictures::kAnswers, 68, 0, kYes));
    view.buttons.push_back(Button(pictures::kAnswers, 136, 0, kNo));
    ExpectTap(pilot.Next(view, PartyFacts()), c.expected, c.text);
  }
}

// The hub after the errands: stars say which row to start, the arrows bring it into view.
TEST(Autopilot, StartsTheFirstAreaNotYetCleared) {
  struct Case {
    const char* what;
    int litRows;    // rows with all three stars lit
    int shownFrom;  // start buttons on screen: rows shownFrom..shownTo
    int shownTo;
    bool tapsStart;  // else holds an arrow
    HubButton arrow;
  };
  const Case cases[] = {
      {"row 2 on screen", 2, 0, 4, true, HubButton::kDownArrow},
      {"row 6 below the list's window", 6, 0, 4, false, HubButton::kDownArrow},
      {"row 1 above the list's window", 1, 5, 9, false, HubButton::kUpArrow},
  };
  for (const Case& c : cases) {
    Autopilot pilot{Strategy()};
    ScreenView inventory;
    inventory.scene = "SceneInven";  // an empty bag: the errands end here
    // The gesture is ignored; the call is there to let this pilot finish its errands, so that it
    // looks for a row to start when the hub comes.
    pilot.Next(inventory, PartyFacts());

    ScreenView hub;
    hub.scene = "RankScene";
    // Rows before litRows have three lit stars, and the row at litRows has one, so it is begun but
    // not cleared. With litRows = 2 the stars read 3, 3, 1 and row 2 is the one to start.
    for (int row = 0; row <= c.litRows; ++row) {
      for (int star = 0; star < 3; ++star) {
        const bool lit = row < c.litRows || star == 0;
        hub.pictures.push_back({pictures::kStars,
                                {lit ? 0.f : 37.f, 0, 37, 36},
                                {170.f + 25 * star, 400.f - 50 * row}});
      }
    }
    // The tag carries the row, and the height follows it: row 2 stands at 400 - 50 * 2 = 300. Rows
    // outside the range have no button in the view.
    for (int row = c.shownFrom; row <= c.shownTo; ++row) {
      hub.buttons.push_back(Button(pictures::kCommonButtons, 0, 132, {263, 400.f - 50 * row}, row));
    }
    const Gesture g = pilot.Next(hub, PartyFacts());
    if (c.tapsStart) {
      ExpectTap(g, {263, 400.f - 50 * c.litRows}, c.what);
    } else {
      // An arrow is held rather than tapped, and any point inside its area will do.
      const Rect r = HubButtonFor(c.arrow).rect;
      EXPECT_EQ(g.kind, Gesture::Kind::kHold) << c.what;
      EXPECT_TRUE(r.Contains(g.from)) << c.what;
    }
  }
}

// The boss chest opens first; then the shop, and when the shop stays shut (after the first win
// over the last boss) the back button, which leads on to the ending.
TEST(Autopilot, LeavesTheResultScreenByTheShopOrElseByBack) {
  Autopilot pilot{Strategy()};
  RunView won;
  won.resultShown = won.bossKilled = true;
  const ScreenView result = RunScreen(won);
  EXPECT_EQ(pilot.Next(result, PartyFacts()).kind, Gesture::Kind::kWait);
  ExpectTap(pilot.Next(result, PartyFacts()), places::kResultShop, "the shop");
  ExpectTap(pilot.Next(result, PartyFacts()), places::kResultBack, "back");
  EXPECT_TRUE(kResultBackArea.Contains(places::kResultBack.x, places::kResultBack.y));
}

ScreenView ShopScreen() {
  ScreenView view;
  view.scene = "Shop";
  return view;
}

Vec2 Middle(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(Autopilot, ShopsInTheOrderOfItsTable) {
  struct Case {
    const char* what;
    bool levelUpFirst;
    int money;
    Vec2 expected;
  };
  // The amounts pick the branch. 800 pays for either purchase, so the table's order decides; 400
  // pays for the level-up at 300 but not for the potion; 250 pays for neither.
  const Case cases[] = {
      {"a level-up first", true, 800, Middle(ShopButtonFor(ShopButton::kLevelUp).rect)},
      {"potions first", false, 800, places::ShelfCell(1)},
      {"a level-up when a potion is too dear", false, 400,
       Middle(ShopButtonFor(ShopButton::kLevelUp).rect)},
      {"nothing affordable: on to the bag", true, 250,
       Middle(ShopButtonFor(ShopButton::kBag).rect)},
  };
  for (const Case& c : cases) {
    Strategy strategy;
    strategy.levelUpFirst = c.levelUpFirst;
    Autopilot pilot{strategy};
    PartyFacts facts;
    facts.money = c.money;  // a level-1 warrior's next level costs 300
    ExpectTap(pilot.Next(ShopScreen(), facts), c.expected, c.what);
  }
}

TEST(Autopilot, BuysUntilItHasEnoughOrIsRefused) {
  Strategy strategy;
  // Set before the pilot is built from the strategy, so that potions come ahead of level-ups.
  strategy.levelUpFirst = false;
  Autopilot pilot{strategy};
  PartyFacts facts;
  facts.money = 5000;
  ExpectTap(pilot.Next(ShopScreen(), facts), places::ShelfCell(1), "the HP potion's popup");

  constexpr Vec2 kBuy{150, 200};
  constexpr Vec2 kCancel{220, 200};
  constexpr Vec2 kOk{180, 250};
  // The buy button has cell x 0 and the cancel button 136, both from the picture that also holds
  // the answers.
  ScreenView popup = ShopScreen();
  popup.buttons.push_back(Button(pictures::kAnswers, 0, 0, kBuy, 1));
  popup.buttons.push_back(Button(pictures::kAnswers, 136, 0, kCancel));
  ExpectTap(pilot.Next(popup, facts), kBuy, "one wanted");

  // The refusal lies over the open popup, so buy and cancel are still in the view and the OK
  // button has to win over them.
  ScreenView refused = popup;
  refused.buttons.push_back(Button(pictures::kAnswers, 68, 0, kOk));
  refused.texts.push_back("CON is full, Can't buy item more.");
  ExpectTap(pilot.Next(refused, facts), kOk, "the refusal read");
  // The very view that was answered with buy before: the remembered refusal turns it into cancel.
  ExpectTap(pilot.Next(popup, facts), kCancel, "no second try after a refusal");
  ExpectTap(pilot.Next(ShopScreen(), facts), places::ShelfCell(4), "on to the MP potion");
}

// Bag position 0 holds a helmet worse than the one worn: it is tried on, found worse, the old
// one goes back on, and the spare left in the bag is sold. Then the inventory is left.
TEST(Autopilot, WearsWhatRaisesItsStatsAndSellsTheRest) {
  constexpr Vec2 kSlot{49, 140};
  constexpr Vec2 kEquip{126, 200};
  constexpr Vec2 kSell{126, 150};
  // Builds the inventory with or without the item's panel. Equip and sell share a picture and
  // differ in the cell's y, 0 or 72.
  const auto screen = [&](bool panel, int atk) {
    ScreenView view;
    view.scene = "SceneInven";
    ViewButton slot = Button("", 0, 0, kSlot, 0);
    view.buttons.push_back(slot);
    if (panel) {
      view.buttons.push_back(Button(pictures::kItemButtons, 0, 0, kEquip, 0));
      view.buttons.push_back(Button(pictures::kItemButtons, 0, 72, kSell, 0));
    }
    // The pilot gets its stats from these texts, so a changed ATK is how it learns what the item
    // did.
    view.texts = {"ATK : " + std::to_string(atk), "DEF : 5", "HP : 120"};
    return view;
  };
  // One pilot goes through the whole sequence, and each answer depends on the ones before it, so
  // the calls can't be reordered.
  Autopilot pilot{Strategy()};
  ExpectTap(pilot.Next(screen(false, 10), PartyFacts()), kSlot, "select");
  ExpectTap(pilot.Next(screen(true, 10), PartyFacts()), kEquip, "try it on");
  // ATK fell from 10 to 8. The swap has put the old helmet into bag position 0, so the same slot
  // is tapped again.
  ExpectTap(pilot.Next(screen(false, 8), PartyFacts()), kSlot, "worse: select the old one");
  ExpectTap(pilot.Next(screen(true, 8), PartyFacts()), kEquip, "put the old one back on");
  // With ATK back at 10 the spare is in the slot once more, and having been tried it is now sold.
  ExpectTap(pilot.Next(screen(false, 10), PartyFacts()), kSlot, "select the spare");
  ExpectTap(pilot.Next(screen(true, 10), PartyFacts()), kSell, "sell it");
  EXPECT_EQ(pilot.ItemsSold(), 1);
  // The other fourteen positions have no touch area in this view: nothing more to do.
  ExpectTap(pilot.Next(screen(false, 10), PartyFacts()), places::kCornerBack, "leave");
}

// Ten deaths in a row on the newest level (5) make it a wall: the next run goes to the level
// before it, where the potions are kept for the wall.
TEST(Autopilot, FarmsTheLevelBeforeAWallWithoutDrinkingItsPotions) {
  ScreenView inventory;
  inventory.scene = "SceneInven";  // an empty bag: the errands end here
  ScreenView hub;
  hub.scene = "RankScene";
  for (int row = 0; row < 5; ++row) {
    for (int star = 0; star < 3; ++star) {
      hub.pictures.push_back({pictures::kStars,
                              {row < 4 ? 0.f : 37.f, 0, 37, 36},
                              {170.f + 25 * star, 400.f - 50 * row}});
    }
    hub.buttons.push_back(Button(pictures::kCommonButtons, 0, 132, {263, 400.f - 50 * row}, row));
  }
  RunView died;
  died.level = 5;
  died.resultShown = true;
  ScreenView result = RunScreen(died);

  Autopilot pilot{Strategy()};
  PartyFacts facts;
  facts.hpPotions = 3;
  for (int run = 1; run <= 11; ++run) {
    pilot.Next(inventory, facts);
    const float rowY = run <= 10 ? 200 : 250;  // level 5's row, then level 4's
    ExpectTap(pilot.Next(hub, facts), {263, rowY}, ("run " + std::to_string(run)).c_str());
    if (run <= 10) pilot.Next(result, facts);
  }
  ExpectTap(pilot.Next(RunScreen(Battle(30, 100, 0)), facts), places::kAction,
            "farming: no potion at 30 % HP");
}

// A level-8 warrior with MP for every skill arms the strongest, or Rush, whose bleeding takes a
// share of the monster's HP each turn, against a monster of much HP.
TEST(Autopilot, MakesAMonsterOfMuchHpBleed) {
  PartyFacts warrior;
  warrior.level[0] = 8;
  for (int& skill : warrior.skillLv[0]) skill = 1;
  struct Case {
    int monsterHp;
    int bleedAt;
    Vec2 expected;
  };
  const Vec2 rush{74, 370};
  const Vec2 focus{74, 270};
  const Case cases[] = {{19999, 20000, focus}, {20000, 20000, rush}, {90000, 0, focus}};
  for (const Case& c : cases) {
    Strategy strategy;
    strategy.bleedAtMonsterHp = c.bleedAt;
    Autopilot pilot{strategy};
    RunView run = Battle(900, 1000, 100);
    run.monsterHp = c.monsterHp;
    ScreenView menu = RunScreen(run);
    menu.buttons.push_back(Button(pictures::kSkillIcons, 0, 0, rush, -1, 0));
    menu.buttons.push_back(Button(pictures::kSkillIcons, 148, 0, {74, 320}, -1, 1));
    menu.buttons.push_back(Button(pictures::kSkillIcons, 296, 0, focus, -1, 2));
    ExpectTap(pilot.Next(menu, warrior), c.expected, std::to_string(c.monsterHp).c_str());
  }
}

// After the bag, each worn slot's panel is read; the helmet (the one piece worn, 1 of 5 steps
// done) is intensified while the gold pays: 400, then 600, then the gold is short.
TEST(Autopilot, IntensifiesWhatItWearsWithTheGoldLeft) {
  constexpr Vec2 kHelmet{66, 620};
  constexpr Vec2 kIntensify{200, 180};
  const auto screen = [&](bool panel, int done) {
    ScreenView view;
    view.scene = "SceneInven";
    for (int slot = 100; slot <= 103; ++slot) {
      view.buttons.push_back(Button("", 0, 0, {66.f + (slot - 100), 620}, slot));
    }
    if (panel) {
      view.buttons.push_back(Button(pictures::kItemButtons, 0, 36, kIntensify, 100));
      view.texts.push_back(std::to_string(done) + "/5");
    }
    return view;
  };
  const auto question = [](int price) {
    ScreenView view;
    view.scene = "SceneInven";
    view.texts = {"Do you want to intensify the Equipment?", std::to_string(price)};
    view.buttons.push_back(Button(pictures::kAnswers, 68, 0, kYes));
    view.buttons.push_back(Button(pictures::kAnswers, 136, 0, kNo));
    return view;
  };
  ScreenView ok;
  ok.scene = "SceneInven";
  ok.texts = {"Succeeded in intensification!!"};
  ok.buttons.push_back(Button(pictures::kAnswers, 68, 0, kYes));

  Autopilot pilot{Strategy()};
  PartyFacts facts;
  facts.money = 1000;
  ExpectTap(pilot.Next(screen(false, 0), facts), kHelmet, "look at the helmet's panel");
  for (int slot = 101; slot <= 103; ++slot) {
    ExpectTap(pilot.Next(slot == 101 ? screen(true, 1) : screen(false, 0), facts),
              {66.f + (slot - 100), 620}, "and at the other slots'");
  }
  ExpectTap(pilot.Next(screen(false, 0), facts), kHelmet, "select the helmet");
  ExpectTap(pilot.Next(screen(true, 1), facts), kIntensify, "intensify it");
  ExpectTap(pilot.Next(question(400), facts), kYes, "400 of 1000: yes");
  facts.money = 600;
  ExpectTap(pilot.Next(ok, facts), kYes, "OK");
  ExpectTap(pilot.Next(screen(false, 0), facts), kHelmet, "600 for the next step is there");
  ExpectTap(pilot.Next(screen(true, 2), facts), kIntensify, "intensify again");
  ExpectTap(pilot.Next(question(600), facts), kYes, "exactly the price");
  facts.money = 0;
  ExpectTap(pilot.Next(ok, facts), kYes, "OK");
  ExpectTap(pilot.Next(screen(false, 0), facts), places::kCornerBack, "no gold left: leave");

  Autopilot wary{Strategy()};
  ExpectTap(wary.Next(question(800), facts), kNo, "a price above the gold: no");
}

}  // namespace
}  // namespace dd
