/*
 * Exercises the party side of the shop: paying for levels, learning and upgrading skills, and
 * choosing who leads and who waits. The tests put a record in the store, open the shop so that it
 * is loaded, press screen buttons, and then compare the store, g_Info and the labels. The last
 * test goes on into a battle, to hold the shop's skill icons against the battle menu's.
 */
#include <gtest/gtest.h>

#include "battle/skill_icons.h"
#include "dungeon/map_layer.h"
#include "shop_screen_fixture.h"

namespace dd {
namespace {

class ShopPartyTest : public test::ShopScreenTest {
 protected:
  // The buttons of the skill popup, left to right (or its one OK).
  std::vector<MenuItem*> SkillButtons(Shop* shop) { return Items(shop->SkillPopup()); }
};

// The fixture starts the warrior at level 1, where the step up costs exactly the 300 gold given
// here; the label then shows 400 for the next one. Reaching level 2 opens a skill popup with a
// single OK, and PopupOpen stays true until that is tapped.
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
    // Whether the notice counts as a purchase result. The one for missing gold does, while the one
    // for the highest level shows its text but leaves ResultNoticeOpen false.
    bool blocksPurchases;
  };
  for (RefusalCase c : {RefusalCase{1, 299, "Not enough Gold.", true},
                        {30, 1000000, "This Character reached MaxLv.", false}}) {
    SCOPED_TRACE(c.message);
    store->SetInt(keys::CharacterLv(0), c.level);
    store->SetInt(keys::Money(), c.money);
    // Opening the shop again loads the level and gold just stored, so each case starts from its
    // own record.
    Shop* shop = OpenShop();
    Press(ShopButton::kLevelUp);
    EXPECT_EQ(shop->NoticeText(), c.message);
    EXPECT_EQ(shop->ResultNoticeOpen(), c.blocksPurchases);
    EXPECT_EQ(store->GetInt(keys::CharacterLv(0)), c.level);
    EXPECT_EQ(store->GetInt(keys::Money()), c.money);
    // Items lists buttons in drawing order, so the last one under the board is the OK of the
    // notice on top.
    std::vector<MenuItem*> ok = Items(shop->Board());
    ASSERT_FALSE(ok.empty());
    Tap(ok.back());
    EXPECT_EQ(shop->NoticeText(), "");
    EXPECT_FALSE(shop->PopupOpen());
    EXPECT_FALSE(shop->ResultNoticeOpen());
  }
  // The shop still on screen is the one from the last case, at level 30, which shows MAX in its
  // labels.
  EXPECT_TRUE(HasLabel(Screen<Shop>()->Labels(), "MAX"));
}

// Going from 7 to 8 opens the choice of three skills. Skill 1 is already at 10, so its button is
// disabled and marked MAX; skill 2 starts at 1 from the fixture and can rise.
TEST_F(ShopPartyTest, AnEvenLevelFromEightLetsOneSkillGoUpButNotPastTen) {
  store->SetInt(keys::CharacterLv(0), 7);
  store->SetInt(keys::Money(), 900);
  store->SetInt(keys::SkillLv(0, 1), 10);
  Shop* shop = OpenShop();
  Press(ShopButton::kLevelUp);
  ASSERT_TRUE(HasLabel(shop->SkillPopup(), "Select to upgrade skill."));
  const Label* prompt = FindLabel(shop->SkillPopup(), "Select to upgrade skill.");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Style().box.width, 180);
  EXPECT_EQ(prompt->Style().box.height, 20);
  std::vector<MenuItem*> skills = SkillButtons(shop);
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_FALSE(skills[0]->Enabled());
  EXPECT_TRUE(HasLabel(skills[0], "MAX"));

  // A tap on the disabled button must neither raise the skill nor close the popup, as the choice
  // is still to be made.
  Tap(skills[0]);
  EXPECT_NE(shop->SkillPopup(), nullptr);
  EXPECT_EQ(store->GetInt(keys::SkillLv(0, 1)), 10);

  Tap(skills[1]);
  EXPECT_EQ(store->GetInt(keys::SkillLv(0, 2)), 2);
  // Keys number the skills from 1 and the array from 0, so SkillLv(0, 2) and skillLv[0][1] are the
  // same skill.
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

  // The ninja was waiting and now leads. One character cannot hold both places, so the waiting
  // place goes back to -1 and its portrait is hidden.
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
  // Closes the first notice, so that the text read next comes from the second button. The two
  // messages differ by their final full stop.
  Tap(Items(shop->Board()).back());
  Press(ShopButton::kWaiting);
  EXPECT_EQ(shop->NoticeText(), "Hire a colleague");
  EXPECT_EQ(store->GetInt(keys::SelectedWaitingCha()), -1);
}

// The shop's skill buttons and the battle's skill menu cut their icons from the same cells, for
// every character: a skill upgraded in the shop looks like the one armed in a battle.
TEST_F(ShopPartyTest, ShopAndBattleShowTheSameSkillIcons) {
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    store->SetBool(keys::CharacterActive(c), true);
    store->SetInt(keys::CharacterLv(c), 7);
    store->SetInt(keys::SelectedCha(), c);
    store->SetInt(keys::Money(), 100000);
    Shop* shop = OpenShop();
    Press(ShopButton::kLevelUp);  // to level 8: the skill choice
    // The rectangles are copied out, so the comparison does not need the shop's buttons after the
    // map has replaced the scene.
    std::vector<Rect> inShop;
    for (MenuItem* button : SkillButtons(shop)) {
      inShop.push_back(button->NormalImage()->TextureRect());
      // The pressed picture lies 74 to the right of the normal one, so two skills' normal pictures
      // are 148 apart.
      EXPECT_EQ(button->SelectedImage()->TextureRect().x, inShop.back().x + 74);
    }
    ASSERT_EQ(inShop.size(), 3u);

    // The map is entered directly here, so the test sets the dungeon itself.
    g_Info.dungeonLv = 1;
    g_Info.dungeonArea = 1;
    Run(MapLayer::scene());
    engine.Frames(1);
    MapLayer* layer = Screen<MapLayer>();
    ASSERT_NE(layer, nullptr);
    rng.Push(0);
    layer->MapEventBattle();
    // Gives the battle time to open before the hero is touched, which brings up the skill menu.
    engine.Wait(1.6);
    layer->HeroTouched();
    std::vector<MenuItem*> inBattle = Items(layer->battleView->GetChildByTag(3));
    ASSERT_EQ(inBattle.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      const Rect cut = inBattle[k]->NormalImage()->TextureRect();
      EXPECT_EQ(cut.x, inShop[k].x) << "skill " << k + 1;
      EXPECT_EQ(cut.y, inShop[k].y) << "skill " << k + 1;
      // Each character has a row of its own, 75 high: the mage, character 3, is cut from y = 225.
      EXPECT_EQ(cut.y, 75.0f * c);
    }
    // The mage's first two skills sit in each other's columns.
    EXPECT_EQ(inShop[0].x, c == 3 ? 148.0f : 0.0f);
  }
}

}  // namespace
}  // namespace dd
