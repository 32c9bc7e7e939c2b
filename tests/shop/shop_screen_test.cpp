/*
 * Drives the shop's shelf and exits through taps, as a player would. A test stores a record, opens
 * the shop, taps a cell or a button, and checks the popup, the notice, the gold and the scene it
 * ends in. A purchase goes through two layers, the item popup and the result notice on top of it,
 * and these close one at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "shop/shop_goods.h"
#include "shop_screen_fixture.h"

namespace dd {
namespace {

class ShopShelfTest : public test::ShopScreenTest {};

TEST_F(ShopShelfTest, BuyingAPotionPaysSavesAndShowsTheNewCount) {
  store->SetInt(keys::Money(), 500);
  Shop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(SceneName(), "Shop");
  // Opening the shop seeds the random generator with the current time.
  EXPECT_EQ(rng.LastSeed(), Now());
  EXPECT_TRUE(HasLabel(shop->Labels(), "CON : 0/4"));
  EXPECT_TRUE(HasLabel(shop->Labels(), "Kyle"));
  EXPECT_TRUE(HasLabel(shop->Labels(), "300"));  // the next level's price

  Tap(CellPoint(kCellHpPotion));
  ASSERT_NE(shop->ItemPopup(), nullptr);
  EXPECT_TRUE(shop->PopupOpen());
  EXPECT_TRUE(HasLabel(shop->ItemPopup(), "Count of holds : 0"));
  EXPECT_TRUE(HasLabel(shop->ItemPopup(), "Recover HP 30%"));

  Buy(shop);
  EXPECT_EQ(shop->NoticeText(), "You bought the item.");
  EXPECT_EQ(store->GetInt(keys::Money()), 0);
  EXPECT_EQ(store->GetInt(keys::HpPotionCnt()), 1);
  EXPECT_EQ(g_Info.hpPotions, 1);
  EXPECT_TRUE(HasLabel(shop->ItemPopup(), "Count of holds : 1"));
  EXPECT_TRUE(HasLabel(shop->Labels(), "CON : 1/4"));
  EXPECT_EQ(calls.Count("effect se_money.wav"), 1);

  // The notice blocks a second purchase until its OK.
  store->SetInt(keys::Money(), 5000);
  // Both the store and g_Info get the gold, so the refused purchase below cannot be put down to a
  // lack of money.
  g_Info.money = 5000;
  Buy(shop);
  EXPECT_EQ(store->GetInt(keys::HpPotionCnt()), 1);
  EXPECT_EQ(g_Info.money, 5000);

  // OK removes the notice alone. The item popup is still there, so PopupOpen stays true until
  // Cancel.
  Ok(shop);
  EXPECT_EQ(shop->NoticeText(), "");
  EXPECT_FALSE(shop->ResultNoticeOpen());
  EXPECT_TRUE(shop->PopupOpen());
  Cancel(shop);
  EXPECT_EQ(shop->ItemPopup(), nullptr);
  EXPECT_FALSE(shop->PopupOpen());

  // Killed at once: the purchase is already in the file.
  game.ReopenStore();
  // Read through game.store after the reopening, so the count comes from what was saved and not
  // from g_Info.
  EXPECT_EQ(game.store->GetInt(keys::HpPotionCnt()), 1);
}

// Four HP potions fill the capacity of 4, which is enough to refuse a bomb or the box. Each case
// opens the shop anew, so that its own stored values are loaded.
TEST_F(ShopShelfTest, RefusedPurchasesSayWhyAndKeepTheGold) {
  struct RefusalCase {
    const char* name;
    int cell, money, hp;
    bool reviver;
    const char* message;
  };
  const RefusalCase cases[] = {
      {"one gold short", kCellHpPotion, 499, 0, false, "Not enough Gold."},
      {"carrying capacity reached", kCellBomb, 5000, 4, false, "CON is full, Can't buy item more."},
      {"the box counts the capacity too", kCellBox, 5000, 4, false,
       "CON is full, Can't buy item more."},
      {"only one reviver", kCellReviver, 5000, 0, true, "Can't buy more than one"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    store->SetInt(keys::Money(), c.money);
    store->SetInt(keys::HpPotionCnt(), c.hp);
    store->SetBool(keys::ReviverOk(), c.reviver);
    Shop* shop = OpenShop();
    Tap(CellPoint(c.cell));
    Buy(shop);
    EXPECT_EQ(shop->NoticeText(), c.message);
    EXPECT_TRUE(shop->ResultNoticeOpen());
    EXPECT_EQ(store->GetInt(keys::Money()), c.money);
    EXPECT_EQ(store->GetInt(keys::HpPotionCnt()), c.hp);
    // A refused box must not start its show.
    EXPECT_FALSE(shop->BoxRunning());
  }
  // Counted over the four cases together: the money sound belongs to a completed payment.
  EXPECT_EQ(calls.Count("effect se_money.wav"), 0);
}

TEST_F(ShopShelfTest, AnOpenPopupTurnsTheScreenOff) {
  // Ample gold, so that the level staying at 1 shows the button was ignored and not refused for
  // its price.
  store->SetInt(keys::Money(), 5000);
  Shop* shop = OpenShop();
  Tap(CellPoint(kCellMpPotion));
  Press(ShopButton::kLevelUp);
  Tap(CellPoint(kCellBomb));
  EXPECT_EQ(store->GetInt(keys::CharacterLv(0)), 1);
  // The popup still describes the MP potion, so the tap on the bomb's cell did not replace it.
  EXPECT_TRUE(HasLabel(shop->ItemPopup(), "Recover MP 30%"));
  Press(ShopButton::kBack);
  EXPECT_EQ(SceneName(), "Shop");
}

TEST_F(ShopShelfTest, TheBannerCellOpensTheAdFreePageAndTheEmptyCellNothing) {
  Shop* shop = OpenShop();
  Tap(CellPoint(9));
  Tap(CellPoint(12));
  // One call after two taps: cell 9 makes it and cell 12 adds none. Neither cell opens a popup, as
  // they hold no goods.
  EXPECT_EQ(calls.Count("host execURLNoAdVer"), 1);
  EXPECT_FALSE(shop->PopupOpen());
}

TEST_F(ShopShelfTest, ExitsLeadWhereTheyShould) {
  struct ExitCase {
    ShopButton button;
    bool fromTreasureRoom;
    const char* scene;
  };
  for (ExitCase e : {ExitCase{ShopButton::kBack, false, "RankScene"},
                     {ShopButton::kBack, true, "CollectingRoomScene"},
                     {ShopButton::kBag, true, "SceneInven"},
                     {ShopButton::kStart, true, "RankScene"}}) {
    SCOPED_TRACE(e.scene);
    OpenShop();
    // Set after the shop is open, so the exit has to look at the flag when the button is pressed.
    // It changes where Back leads; Start goes to RankScene even with the flag set.
    g_Info.returnToTreasureRoom = e.fromTreasureRoom;
    Press(e.button);
    EXPECT_EQ(SceneName(), e.scene);
  }
}

}  // namespace
}  // namespace dd
