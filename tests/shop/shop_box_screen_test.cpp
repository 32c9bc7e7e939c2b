/*
 * Plays the treasure box on the shop screen, from the payment to the prize. A test scripts the
 * random draws, buys the box, lets engine time run through the roulette, then reads the notice,
 * the store and the popups. The draws must be queued before the purchase, because the show takes
 * them in order.
 */
#include <gtest/gtest.h>

#include "shop/shop_goods.h"
#include "shop/treasure_box.h"
#include "shop_screen_fixture.h"

namespace dd {
namespace {

class ShopBoxTest : public test::ShopScreenTest {
 protected:
  // Fifteen roulette draws that never repeat, then the prize draw and a gold amount.
  void ScriptBox(int bandValue, long goldDraw = 0) {
    // step % 4 runs 0, 1, 2, 3, 0 and so on, so no draw equals the one before it and none has to
    // be repeated. Values below 4 give the same icon whether or not the viking is hired. The last
    // step, 14, gives icon 2.
    for (int step = 0; step < kRouletteSteps; ++step) rng.Push(step % 4);
    for (long r = 0; r <= 10000; ++r) {
      if (BoxBandValue(r) == bandValue) {
        rng.Push(r);
        break;
      }
    }
    rng.Push(goldDraw);
  }

  Shop* BuyBox() {
    store->SetInt(keys::Money(), 500);
    Shop* shop = OpenShop();
    Tap(CellPoint(kCellBox));
    Buy(shop);
    return shop;
  }
};

TEST_F(ShopBoxTest, TheBoxShowsItsRouletteThenGivesTheDrawnPrize) {
  ScriptBox(5000);  // a bomb
  Shop* shop = BuyBox();
  EXPECT_EQ(store->GetInt(keys::Money()), 0);
  EXPECT_TRUE(shop->BoxRunning());
  EXPECT_EQ(shop->NoticeText(), "");

  // Nothing leaves or buys during the show.
  Cancel(shop);
  Buy(shop);
  EXPECT_NE(shop->ItemPopup(), nullptr);
  EXPECT_EQ(store->GetInt(keys::Money()), 0);

  // The roulette's pauses add up to 3.6 seconds; the notice stays empty until the show has ended.
  engine.Wait(1.0 + 3.6 + 0.1);
  EXPECT_FALSE(shop->BoxRunning());
  EXPECT_EQ(shop->NoticeText(), "You got the Bomb.");
  EXPECT_EQ(store->GetInt(keys::BombCnt()), 1);
  EXPECT_EQ(g_Info.bombs, 1);
  // Fifteen icon draws and one prize draw. The queued gold draw is left over, since a bomb needs
  // no amount.
  EXPECT_EQ(rng.Used(), 16u);
  EXPECT_EQ(rng.Overruns(), 0u);
  EXPECT_EQ(shop->LastRouletteIcon(), 2);
  EXPECT_EQ(shop->BoxIcon()->TextureRect().x, 210.0f);
  EXPECT_EQ(calls.Count("effect ef_sacred_choosing.wav"), kRouletteSteps);
  EXPECT_EQ(calls.Count("effect es_flash.wav"), 1);
  EXPECT_TRUE(HasLabel(shop->Labels(), "CON : 1/4"));

  // The notice lies on the item popup, so its OK leaves that popup open for Cancel to close.
  Ok(shop);
  EXPECT_EQ(shop->Board()->GetChildByTag(Shop::kTagOpenBox), nullptr);
  EXPECT_NE(shop->ItemPopup(), nullptr);
  Cancel(shop);
  EXPECT_EQ(shop->ItemPopup(), nullptr);
  EXPECT_FALSE(shop->PopupOpen());
}

TEST_F(ShopBoxTest, TheVikingComesOutOnceAndCanThenLead) {
  ScriptBox(9800);
  Shop* shop = BuyBox();
  engine.Wait(4.8);
  EXPECT_EQ(shop->NoticeText(), "You hired viking");
  EXPECT_TRUE(store->GetBool(keys::CharacterActive(kViking)));
  EXPECT_EQ(store->GetInt(keys::CharacterLv(kViking)), 1);
  EXPECT_EQ(calls.Count("effect bg_battle_win.mp3"), 1);
  EXPECT_EQ(shop->BoxIcon()->ScaleX(), 0.71f);
  Ok(shop);
  Cancel(shop);

  Press(ShopButton::kCharacter);
  EXPECT_EQ(store->GetInt(keys::SelectedCha()), kViking);
  EXPECT_TRUE(HasLabel(shop->Labels(), "Elsa"));
  Press(ShopButton::kWaiting);
  EXPECT_EQ(shop->NoticeText(), "She fights alone!!");
  EXPECT_EQ(store->GetInt(keys::SelectedWaitingCha()), -1);
}

TEST_F(ShopBoxTest, WithTheVikingHiredHerBandPaysGold) {
  // Set before BuyBox, because opening the shop is what loads the record into g_Info.
  store->SetBool(keys::CharacterActive(kViking), true);
  ScriptBox(6000, 41);
  Shop* shop = BuyBox();
  engine.Wait(4.8);
  EXPECT_EQ(shop->NoticeText(), "You got the 42 money");
  EXPECT_EQ(store->GetInt(keys::Money()), 42);
  EXPECT_EQ(shop->BoxIcon()->TextureRect().y, 210.0f);
}

}  // namespace
}  // namespace dd
