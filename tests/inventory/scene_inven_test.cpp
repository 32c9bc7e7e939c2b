/*
 * Plays the inventory by touch and compares what it shows with g_Info and with the stored records.
 * Items go into the store before Open, since the screen reads them as it opens; a test that adds
 * records later opens it again. A bag item's record number and button tag are both its position
 * less 4, so position 9 is tag 5 and item005, while worn items use 100 plus their kind as slot and
 * tag. Taps go through the fixture's inven, which is the screen of the latest Open.
 */
#include "inventory/scene_inven.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "inventory/inventory_screen.h"
#include "items/item_rebuild.h"

namespace dd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(InventoryScreenTest, OpensWithTheStoredItemsStatsAndGold) {
  PutInBag(7, Helmet(5, 1));
  Wear(0, Helmet(10));
  Wear(1, Helmet(50), 3);                 // another character's: not shown, not counted
  store().SetBool(BagFlagKey(12), true);  // a flag left over without its item
  SceneInven* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(game.SceneName(), "SceneInven");

  // Only two items are shown, yet there are 23 entries, so empty places have entries too.
  EXPECT_EQ(screen->ItemList().size(), 19u + 4u);
  ItemEquipment* bag = screen->ItemAt(7);
  ItemEquipment* worn = screen->ItemAt(100);
  ASSERT_TRUE(bag && worn);
  EXPECT_EQ(bag->frameSprite->Parent(), screen->BagGrid());
  // Columns are 84 apart and position 4 lies at x 53, so position 7, the fourth column, is at 53 +
  // 3 * 84 = 305.
  ExpectAt(bag->frameSprite.get(), 305, 205);
  EXPECT_EQ(worn->frameSprite->Parent(), screen->Board());
  ExpectAt(worn->frameSprite.get(), 66, 660);
  EXPECT_EQ(screen->ItemAt(101), nullptr);
  // Opening clears a flag that has no item behind it; left set, it would keep an empty position
  // looking taken.
  EXPECT_FALSE(store().GetBool(BagFlagKey(12)));

  // The character's own 4 plus the worn helmet's 10. The bag helmet's 5 does not count, nor does
  // the 50 worn by character 3.
  EXPECT_EQ(screen->StatsView().def, 4 + 10);
  EXPECT_THAT(Texts(screen->StatsPanel()),
              ElementsAre("ATK : 24", "(+0)", "DEF : 14", "(+0)", "LUK : 20", "(+0)", "HP : 350",
                          "(+0)", "MP : 130", "(+0)", "CON : 2", "(+0)"));
  EXPECT_EQ(screen->MoneyLabel()->String(), "1000");
  // The right edge stays at 460, so the label's x depends on how wide the amount is.
  EXPECT_FLOAT_EQ(screen->MoneyLabel()->Position().x + screen->MoneyLabel()->ContentSize().width,
                  460);
}

TEST_F(InventoryScreenTest, TouchingSlotsOpensThePanelsOfWhatLiesThere) {
  PutInBag(4, Helmet(5, 1));
  EquipmentRecord shoes = Helmet(0);
  shoes.type = 2;
  shoes.itemName03 = "Shoes";
  PutInBag(5, shoes);
  Wear(0, Helmet(10, 3));
  SceneInven* screen = Open();

  TapSlot(0);  // a bag helmet with a helmet worn: both panels
  // After the name comes the option with the gain from intensifying, then the steps bought out of
  // the maximum: a record with 3 of 3 left reads 0/3. The last text is the sale price, def times
  // state + 1, here 5 * 2.
  EXPECT_THAT(Texts(screen->BagPanel()),
              ElementsAre("IronArmet[MAGIC]", "DEF: +5+0", "", "0/3", std::to_string(5 * 2)));
  EXPECT_THAT(Texts(screen->WornPanel()),
              ElementsAre("IronArmet[HERO]", "DEF: +10+0", "", "0/3", std::to_string(10 * 4)));
  EXPECT_NE(screen->BagGrid()->GetChildByTag(SceneInven::kBagHighlightTag), nullptr);
  EXPECT_NE(screen->Board()->GetChildByTag(SceneInven::kWornHighlightTag), nullptr);
  EXPECT_EQ(screen->PanelButtons(screen->BagPanel()).size(), 3u);

  TapSlot(1);  // shoes, none worn: the bag panel alone
  EXPECT_EQ(Texts(screen->BagPanel()).front(), "IronShoes");
  EXPECT_THAT(Texts(screen->WornPanel()), IsEmpty());
  EXPECT_EQ(screen->Board()->GetChildByTag(SceneInven::kWornHighlightTag), nullptr);

  TapSlot(100);  // a worn slot: its panel alone
  EXPECT_THAT(Texts(screen->BagPanel()), IsEmpty());
  EXPECT_EQ(Texts(screen->WornPanel()).front(), "IronArmet[HERO]");

  // Bag tags 2 and 14 are positions 6 and 18, the last one; 101 and 103 are worn slots with
  // nothing on. Touching an empty slot closes the panel left open by the touch before.
  for (int empty : {2, 14, 101, 103}) {
    TapSlot(empty);
    EXPECT_THAT(screen->BagPanel()->Children(), IsEmpty()) << empty;
    EXPECT_THAT(screen->WornPanel()->Children(), IsEmpty()) << empty;
    EXPECT_EQ(screen->BagGrid()->GetChildByTag(SceneInven::kBagHighlightTag), nullptr);
  }
  // Three touches on items and four on empty slots: the click sounds for both.
  EXPECT_EQ(game.calls.Count("effect se_push_btn.wav"), 7);
}

// The two item objects stay the same and trade slots, parents and records. The pointers taken
// before the tap therefore remain good for checking where each helmet went.
TEST_F(InventoryScreenTest, EquippingSwapsTheWornHelmetAndRaisesTheStats) {
  PutInBag(4, Helmet(25, 2));
  Wear(0, Helmet(10));
  SceneInven* screen = Open();
  ItemEquipment* newHelmet = screen->ItemAt(4);
  ItemEquipment* oldHelmet = screen->ItemAt(100);

  TapSlot(0);
  TapPanel(screen->BagPanel(), 0);

  EXPECT_EQ(newHelmet->slot, 100);
  EXPECT_EQ(oldHelmet->slot, 4);
  EXPECT_EQ(newHelmet->frameSprite->Parent(), screen->Board());
  EXPECT_EQ(oldHelmet->frameSprite->Parent(), screen->BagGrid());
  ExpectAt(oldHelmet->frameSprite.get(), 53, 205);
  EXPECT_THAT(screen->BagPanel()->Children(), IsEmpty());
  // The records cross over: the worn one takes def 25 and the bag one def 10. The flag of position
  // 4 stays true because the old helmet now lies there.
  EXPECT_EQ(store().GetInt("item000_slot_player00"), 100);
  EXPECT_EQ(store().GetInt("item000_def_player00"), 25);
  EXPECT_EQ(store().GetInt("item000_slot"), 4);
  EXPECT_EQ(store().GetInt("item000_def"), 10);
  EXPECT_TRUE(store().GetBool("slot04"));
  EXPECT_EQ(screen->StatsView().def, 4 + 25);
  EXPECT_TRUE(Shows(screen->StatsPanel(), "DEF : 29"));

  // Still so after a second launch.
  game.ReopenStore();
  EXPECT_EQ(RebuildWornItem(store(), 100, 0).def, 25);
}

TEST_F(InventoryScreenTest, UnequipMovesToTheFirstFreePositionOrTellsTheBagIsFull) {
  PutInBag(4, Helmet(1));
  PutInBag(5, Helmet(2));
  Wear(2, Helmet(0));
  SceneInven* screen = Open();
  TapSlot(102);
  TapPanel(screen->WornPanel(), 0);
  // Positions 4 and 5 are taken, so the shoes' place goes to 6, which is record item002. The worn
  // record is emptied by setting its slot to 0.
  EXPECT_EQ(screen->ItemAt(6)->frameSprite->Parent(), screen->BagGrid());
  EXPECT_EQ(store().GetInt("item002_slot"), 6);
  EXPECT_EQ(store().GetInt("item002_slot_player00"), 0);
  EXPECT_TRUE(store().GetBool("slot06"));

  // The unequipped item already holds 6, so filling 7 to the last position leaves no room. The
  // screen has to be opened again to see these records.
  for (int p = 7; p <= kLastBagPosition; ++p) PutInBag(p, Helmet(p));
  Wear(3, Helmet(3));
  screen = Open();
  TapSlot(103);
  TapPanel(screen->WornPanel(), 0);
  EXPECT_TRUE(screen->PopupOpen());
  EXPECT_EQ(screen->NoticeMessage(), "Your equipment's slot is full!");
  EXPECT_EQ(screen->ItemAt(103)->frameSprite->Parent(), screen->Board());

  TapSlot(0);  // blocked until OK
  EXPECT_THAT(screen->BagPanel()->Children(), IsEmpty());
  TapNotice(0);
  EXPECT_FALSE(screen->PopupOpen());
  EXPECT_EQ(screen->PopupLayer()->GetChildByTag(SceneInven::kNoticeTag), nullptr);
  // The same touch that did nothing under the notice now opens the panel, which shows that the
  // notice was what held it back.
  TapSlot(0);
  EXPECT_THAT(screen->BagPanel()->Children(), Not(IsEmpty()));
}

TEST_F(InventoryScreenTest, SellingPaysGoldAndAWornSaleLowersTheStats) {
  PutInBag(9, Helmet(5, 3));
  Wear(0, Helmet(10));
  SceneInven* screen = Open();

  TapSlot(5);
  TapPanel(screen->BagPanel(), 2);
  // The price is def times state + 1: 5 * 4 = 20 here, and 10 * 1 = 10 for the worn helmet below.
  EXPECT_EQ(g_Info.money, 1000 + 20);
  EXPECT_EQ(screen->MoneyLabel()->String(), "1020");
  EXPECT_EQ(store().GetInt(keys::Money()), 1020);
  EXPECT_EQ(store().GetInt("item005_slot"), 0);
  EXPECT_FALSE(store().GetBool("slot09"));
  EXPECT_EQ(screen->ItemAt(9), nullptr);
  // The sold item's entry is removed from the list, one fewer than the 23 there on opening.
  EXPECT_EQ(screen->ItemList().size(), 22u);
  EXPECT_EQ(game.calls.Count("effect se_money.wav"), 1);

  TapSlot(100);
  TapPanel(screen->WornPanel(), 2);
  EXPECT_EQ(g_Info.money, 1030);
  EXPECT_EQ(store().GetInt("item000_slot_player00"), 0);
  EXPECT_EQ(screen->StatsView().def, 4);
  EXPECT_TRUE(Shows(screen->StatsPanel(), "DEF : 4"));
}

TEST_F(InventoryScreenTest, IntensifyingAWornHelmetAsksThePriceThenPaysAndRaisesIt) {
  Wear(0, Helmet(10, 1));
  SceneInven* screen = Open();
  TapSlot(100);
  TapPanel(screen->WornPanel(), 1);
  ASSERT_TRUE(screen->PopupOpen());
  EXPECT_EQ(screen->NoticeMessage(), "Do you want to intensify the Equipment?");
  Node* notice = screen->PopupLayer()->GetChildByTag(SceneInven::kNoticeTag);
  // The first step costs 200; the price grows by 200 with each step already bought.
  EXPECT_TRUE(Shows(notice, "200"));
  ASSERT_EQ(screen->NoticeButtons().size(), 2u);

  // While the question is open the panel, the slots and the back button do nothing.
  TapPanel(screen->WornPanel(), 2);
  // This point is on the back button. The wait is longer than the 0.2 seconds in which the button
  // otherwise changes the scene, so a late change would be caught.
  game.engine->Tap({20, 460});
  game.engine->Wait(0.3);
  EXPECT_EQ(game.SceneName(), "SceneInven");
  EXPECT_EQ(g_Info.money, 1000);
  EXPECT_EQ(screen->ItemAt(100)->def, 10);

  TapNotice(0);  // yes
  EXPECT_EQ(screen->NoticeMessage(), "Succeeded in intensification!!");
  EXPECT_EQ(g_Info.money, 800);
  EXPECT_EQ(screen->MoneyLabel()->String(), "800");
  EXPECT_EQ(store().GetInt(keys::Money()), 800);
  // The worn record must change together with the gold: def rises from 10 to 12 and the steps left
  // drop from 3 to 2.
  EXPECT_EQ(store().GetInt("item000_def_player00"), 12);
  EXPECT_EQ(store().GetInt("item000_intensification_player00"), 2);
  EXPECT_EQ(screen->StatsView().def, 4 + 12);
  EXPECT_THAT(screen->WornPanel()->Children(), IsEmpty());
  TapNotice(0);  // OK
  EXPECT_FALSE(screen->PopupOpen());

  TapSlot(100);
  // The option text keeps the original 10 and shows the gain apart as +2. The sale price now adds
  // 20 to the def before multiplying: (12 + 20) * 2 = 64.
  EXPECT_THAT(Texts(screen->WornPanel()), ElementsAre("IronArmet[MAGIC]", "DEF: +10+2", "", "1/3",
                                                      std::to_string((12 + 20) * 2)));
}

// An intensification of 0 means no steps are left. 150 gold is too little in both cases, so the
// first message also shows that the steps are checked before the gold.
TEST_F(InventoryScreenTest, IntensifyRefusalsKeepEverything) {
  EquipmentRecord spent = Helmet(10);
  spent.intensification = 0;
  PutInBag(4, spent);
  PutInBag(5, Helmet(3));
  g_Info.money = 150;
  SceneInven* screen = Open();
  struct Case {
    int tag;
    const char* message;
  };
  for (const Case& c :
       {Case{0, "This item's figure of intensification is max."}, Case{1, "Not enough money."}}) {
    TapSlot(c.tag);
    TapPanel(screen->BagPanel(), 1);
    // The question comes up even when the step will be refused; the refusal appears only after
    // yes.
    TapNotice(0);
    EXPECT_EQ(screen->NoticeMessage(), c.message);
    EXPECT_EQ(g_Info.money, 150);
    EXPECT_NE(screen->BagPanel()->Children().size(), 0u) << "the selection stays";
    TapPanel(screen->BagPanel(), 1);  // intensify again while the answer is up
    EXPECT_EQ(screen->NoticeMessage(), c.message) << "no question over the answer";
    TapNotice(0);
    EXPECT_FALSE(screen->PopupOpen());
  }
  EXPECT_EQ(store().GetInt("item000_def"), 10);
  EXPECT_EQ(store().GetInt("item001_def"), 3);
}

TEST_F(InventoryScreenTest, BackSavesEverythingAndGoesToTheHub) {
  PutInBag(7, Helmet(5), false);  // shown although its flag went false
  SceneInven* screen = Open();
  // Changed behind the screen's back, so the amount found in the store later must have been read
  // from g_Info on leaving.
  g_Info.money = 4321;
  game.engine->director.Touch(TouchPhase::kBegan, {20, 460});
  game.engine->Frames(1);
  // One frame of 1/60 s into a shrink by 0.1 that lasts 0.1 s gives about 0.983. The touch is sent
  // in two halves so the button can be measured while held.
  EXPECT_FLOAT_EQ(screen->Board()->GetChildByTag(SceneInven::kBackButtonTag)->Scale(),
                  1 - 0.1f * (1.0f / 60) / 0.1f);
  game.engine->director.Touch(TouchPhase::kEnded, {20, 460});
  game.engine->Wait(0.2);
  EXPECT_EQ(game.SceneName(), "RankScene");
  EXPECT_EQ(store().GetInt(keys::Money()), 4321);
  EXPECT_EQ(g_Info.money, 4321) << "the hub reloads the gold the inventory left";
  // Leaving writes the flag from the item that is there, which repairs the false one.
  EXPECT_TRUE(store().GetBool("slot07"));
  EXPECT_EQ(store().GetInt("item003_slot"), 7);
}

TEST_F(InventoryScreenTest, DraggingTheBagStaysWithinItsRange) {
  SceneInven* screen = Open();
  struct Case {
    float from, to, gridY;
  };
  // The grid follows the finger from 190 and stops at 190 and 285: 190 + 50 = 240, 190 + 300 is
  // held to 285, and 190 - 250 is held to 190. A single point of movement already counts.
  const Case cases[] = {{100, 150, 240}, {100, 400, 285}, {300, 50, 190}, {100, 101, 191}};
  for (const Case& c : cases) {
    screen->BagGrid()->SetPositionY(190);
    game.engine->director.Touch(TouchPhase::kBegan, {200, c.from});
    game.engine->director.Touch(TouchPhase::kMoved, {200, c.to});
    game.engine->director.Touch(TouchPhase::kEnded, {200, c.to});
    game.engine->Frames(1);
    EXPECT_FLOAT_EQ(screen->BagGrid()->Position().y, c.gridY) << c.from << " to " << c.to;
  }
  EXPECT_EQ(game.SceneName(), "SceneInven");
}

}  // namespace
}  // namespace dd::test

namespace dd::test {
namespace {

TEST_F(InventoryScreenTest, ThePriceAskedIsThePriceChargedForEverySlot) {
  std::vector<int> slots;
  for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p) slots.push_back(p);
  for (int kind = 0; kind < kWornSlotCount; ++kind) slots.push_back(kWornSlotBase + kind);
  for (int slot : slots) {
    EquipmentRecord item = Helmet(slot);
    item.type = slot >= kWornSlotBase ? slot - kWornSlotBase : slot % 4;
    item.intensificationMax = 30;
    // With a maximum of 30, slot 7 has bought 0 steps and is asked 200, while slot 100 has bought
    // 2 and is asked 600. No slot runs out of steps.
    item.intensification = 30 - slot % 7;  // a different count of steps bought for each
    if (slot >= kWornSlotBase) {
      Wear(item.type, item);
    } else {
      PutInBag(slot, item);
    }
  }
  // The 19 purchases cost 15,800 in all, so the refusal for lack of gold cannot occur.
  g_Info.money = 1000000;
  SceneInven* screen = Open();
  for (int slot : slots) {
    SCOPED_TRACE(slot);
    const int tag = slot >= kWornSlotBase ? slot : slot - kFirstBagPosition;
    const int done = slot % 7;
    TapSlot(tag);
    TapPanel(slot >= kWornSlotBase ? screen->WornPanel() : screen->BagPanel(), 1);
    const std::string asked = std::to_string((done + 1) * 200);
    EXPECT_TRUE(Shows(screen->PopupLayer()->GetChildByTag(SceneInven::kNoticeTag), asked));
    const int before = g_Info.money;
    TapNotice(0);
    EXPECT_EQ(screen->NoticeMessage(), "Succeeded in intensification!!");
    // The gold actually taken is compared with the text of the question, not with the formula
    // again, so the two cannot drift apart.
    EXPECT_EQ(std::to_string(before - g_Info.money), asked);
    EXPECT_EQ(screen->ItemAt(slot)->intensification, 30 - done - 1);
    TapNotice(0);
  }
}

}  // namespace
}  // namespace dd::test

namespace dd::test {
namespace {

// Each character's shoes have a def of his number + 1, which tells whose record was read. The
// first four pictures are the quarters of one sheet; the fifth has its own.
TEST_F(InventoryScreenTest, EachCharacterSeesHisOwnPictureAndEquipment) {
  struct Case {
    int character;
    const char* sheet;
    float x, y;
  };
  const Case cases[] = {
      {0, "img_cha_01_01.png", 0, 0},          {1, "img_cha_01_01.png", 256, 0},
      {2, "img_cha_01_01.png", 0, 256},        {3, "img_cha_01_01.png", 256, 256},
      {4, "img_cha_01_02(256x256).png", 0, 0},
  };
  for (const Case& c : cases) {
    EquipmentRecord shoes = Helmet(c.character + 1);
    shoes.type = 2;
    Wear(2, shoes, c.character);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    g_Info.selectedChar = c.character;
    SceneInven* screen = Open();
    Node* background = screen->Board()->GetChildByTag(SceneInven::kBackgroundTag);
    ASSERT_EQ(background->Children().size(), 1u);
    auto* hero = dynamic_cast<Sprite*>(background->Children().front().get());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(dd::testing::TextureName(hero->GetTexture().get()), c.sheet);
    EXPECT_FLOAT_EQ(hero->TextureRect().x, c.x);
    EXPECT_FLOAT_EQ(hero->TextureRect().y, c.y);
    EXPECT_FLOAT_EQ(hero->Scale(), 0.7f);
    ExpectAt(hero, 240, 630);

    ASSERT_NE(screen->ItemAt(102), nullptr);
    EXPECT_EQ(screen->ItemAt(102)->def, c.character + 1);
    TapSlot(102);
    TapPanel(screen->WornPanel(), 0);
    const std::string worn = "item002_slot_player0" + std::to_string(c.character);
    EXPECT_EQ(store().GetInt(worn), 0);
    // Bag records carry no character number, so all characters share one bag. Shoes left in it
    // would take position 4 and push the next character's to item001.
    EXPECT_EQ(store().GetInt("item000_def"), c.character + 1);
    TapSlot(0);
    TapPanel(screen->BagPanel(), 0);  // and on again, for the next one to find the bag empty
    EXPECT_EQ(store().GetInt(worn), 102);
  }
}

}  // namespace
}  // namespace dd::test
