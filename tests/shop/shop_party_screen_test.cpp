#include <gtest/gtest.h>

#include "shop_screen_fixture.h"

namespace dd {
namespace {

class ShopPartyTest : public test::ShopScreenTest {
 protected:
  // The buttons of the skill popup, left to right (or its one OK).
  std::vector<MenuItem*> SkillButtons(Shop* shop) { return Items(shop->SkillPopup()); }
};

TEST_F(ShopPartyTest, ALevelUpPaysSavesAndAnnouncesTheFirstSkill) {
  store->SetInt(keys::Money(), 300);
  Shop* shop = OpenShop();
  Press(ShopButton::kLevelUp);

  EXPECT_EQ(store->GetInt(keys::CharacterLv(0)), 2);
  EXPECT_EQ(g_Info.level[0], 2);
  EXPECT_EQ(store->GetInt(keys::Money()), 0);
  EXPECT_EQ(calls.Count("effect se_money.wav"), 1);
  EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 0);  // the level-up button is silent
  EXPECT_TRUE(HasLabel(shop->Labels(), "LV. 2"));
  EXPECT_TRUE(HasLabel(shop->Labels(), "400"));
  ASSERT_NE(shop->SkillPopup(), nullptr);
  EXPECT_TRUE(HasLabel(shop->SkillPopup(), "learned the skill"));
  EXPECT_TRUE(HasLabel(shop->SkillPopup(), "[RUSH]"));
  EXPECT_TRUE(shop->PopupOpen());

  std::vector<MenuItem*> ok = SkillButtons(shop);
  ASSERT_EQ(ok.size(), 1u);
  Tap(ok[0]);
  EXPECT_EQ(shop->SkillPopup(), nullptr);
  EXPECT_FALSE(shop->PopupOpen());
}

TEST_F(ShopPartyTest, RefusedLevelUpsSayWhy) {
  struct RefusalCase {
    int level, money;
    const char* message;
    bool blocksPurchases;
  };
  for (RefusalCase c : {RefusalCase{1, 299, "Not enough Gold.", true},
                        {30, 1000000, "This Character reached MaxLv.", false}}) {
    SCOPED_TRACE(c.message);
    store->SetInt(keys::CharacterLv(0), c.level);
    store->SetInt(keys::Money(), c.money);
    Shop* shop = OpenShop();
    Press(ShopButton::kLevelUp);
    EXPECT_EQ(shop->NoticeText(), c.message);
    EXPECT_EQ(shop->ResultNoticeOpen(), c.blocksPurchases);
    EXPECT_EQ(store->GetInt(keys::CharacterLv(0)), c.level);
    EXPECT_EQ(store->GetInt(keys::Money()), c.money);
    std::vector<MenuItem*> ok = Items(shop->Board());
    ASSERT_FALSE(ok.empty());
    Tap(ok.back());
    EXPECT_EQ(shop->NoticeText(), "");
    EXPECT_FALSE(shop->PopupOpen());
    EXPECT_FALSE(shop->ResultNoticeOpen());
  }
  EXPECT_TRUE(HasLabel(Screen<Shop>()->Labels(), "MAX"));
}

TEST_F(ShopPartyTest, AnEvenLevelFromEightLetsOneSkillGoUpButNotPastTen) {
  store->SetInt(keys::CharacterLv(0), 7);
  store->SetInt(keys::Money(), 900);
  store->SetInt(keys::SkillLv(0, 1), 10);
  Shop* shop = OpenShop();
  Press(ShopButton::kLevelUp);
  ASSERT_TRUE(HasLabel(shop->SkillPopup(), "Select to upgrade skill."));
  std::vector<MenuItem*> skills = SkillButtons(shop);
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_FALSE(skills[0]->Enabled());
  EXPECT_TRUE(HasLabel(skills[0], "MAX"));

  Tap(skills[0]);
  EXPECT_NE(shop->SkillPopup(), nullptr);
  EXPECT_EQ(store->GetInt(keys::SkillLv(0, 1)), 10);

  Tap(skills[1]);
  EXPECT_EQ(store->GetInt(keys::SkillLv(0, 2)), 2);
  EXPECT_EQ(g_Info.skillLv[0][1], 2);
  EXPECT_EQ(shop->SkillPopup(), nullptr);
  EXPECT_FALSE(shop->PopupOpen());
}

TEST_F(ShopPartyTest, TheCharacterButtonsPickAmongTheHired) {
  store->SetBool(keys::CharacterActive(2), true);  // the ninja
  store->SetInt(keys::CharacterLv(2), 5);
  Shop* shop = OpenShop();
  EXPECT_FALSE(shop->WaitingPortrait()->Visible());

  Press(ShopButton::kWaiting);
  EXPECT_EQ(store->GetInt(keys::SelectedWaitingCha()), 2);
  EXPECT_TRUE(shop->WaitingPortrait()->Visible());
  EXPECT_EQ(shop->WaitingPortrait()->TextureRect().y, 154.0f);
  EXPECT_TRUE(HasLabel(shop->Labels(), "San"));
  EXPECT_TRUE(HasLabel(shop->Labels(), "LV. 5"));

  Press(ShopButton::kCharacter);
  EXPECT_EQ(store->GetInt(keys::SelectedCha()), 2);
  EXPECT_EQ(store->GetInt(keys::SelectedWaitingCha()), -1);
  EXPECT_FALSE(shop->WaitingPortrait()->Visible());
  EXPECT_EQ(shop->ActivePortrait()->TextureRect().y, 154.0f);
  EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 2);

  Press(ShopButton::kWaiting);
  Press(ShopButton::kWaiting);  // nobody else to wait: the warrior stays, silently
  EXPECT_EQ(store->GetInt(keys::SelectedWaitingCha()), 0);
  EXPECT_EQ(shop->NoticeText(), "");
  EXPECT_FALSE(shop->PopupOpen());
}

TEST_F(ShopPartyTest, AloneTheWarriorIsToldToHireAColleague) {
  Shop* shop = OpenShop();
  Press(ShopButton::kCharacter);
  EXPECT_EQ(shop->NoticeText(), "Hire a colleague.");
  EXPECT_EQ(store->GetInt(keys::SelectedCha()), 0);
  Tap(Items(shop->Board()).back());
  Press(ShopButton::kWaiting);
  EXPECT_EQ(shop->NoticeText(), "Hire a colleague");
  EXPECT_EQ(store->GetInt(keys::SelectedWaitingCha()), -1);
}

}  // namespace
}  // namespace dd
