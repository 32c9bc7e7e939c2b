/*
 * Drives the hub's option and credits pages by scripted taps and checks what shows, what is saved
 * and what stays blocked. A test fills the store first, then opens the hub, presses a page button
 * at a fixed window point and works on the nodes the hub hands out. Results are read from four
 * places: the nodes, the global g_Info, the store and the log of sounds. Switching sound or speed
 * rebuilds the page, so a menu item has to be looked up again after such a tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "hub/rank_scene.h"
#include "hub/screen_fixture.h"
#include "state/data_keys.h"

namespace dd {
namespace {

using testing::TextureName;

class OptionPagesTest : public test::ScreenTest {
 protected:
  // An initialised game with sound on and the first two levels open.
  OptionPagesTest() {
    store->SetInt(keys::CharacterLv(0), 1);
    store->SetBool(keys::SoundState(), true);
    // Clearing area 1 of level 1 opens level 2, so the hub has two start buttons: rows 0 and 1.
    store->SetBool(keys::DungeonCleared(1, 1), true);
  }

  // Settings must be in the store before this call, because the hub takes them over as it opens.
  // Each call runs a new scene, so use only the pointer from the latest one.
  RankScene* OpenHub() {
    Run(RankScene::scene());
    engine.Frames(1);
    return Screen<RankScene>();
  }
  // A press and release on a window point, then the frames a 0.1 s scale-back takes.
  void Press(Vec2 p) {
    Tap(p);
    engine.Wait(0.15);
  }
  // Children are in the order they were added. In the option menu 0 is sound, 1 is reset and 2 is
  // speed; in the reset question 0 is yes and 1 is no.
  static Node* Item(Node* menu, int index) { return menu->Children()[index].get(); }
  // The cell of the button sheet an item shows tells its state, so tests compare the cell's corner
  // instead of pixels. The cast is unchecked: pass menu items only.
  static Rect Cell(Node* item, bool pressed = false) {
    auto* button = static_cast<MenuItem*>(item);
    return (pressed ? button->SelectedImage() : button->NormalImage())->TextureRect();
  }
  static float NormalCellX(Node* item) { return Cell(item).x; }
  // A menu item's box in the page picture's space.
  static Rect OnPage(Node* item) {
    // The bounding box is relative to the menu, so the menu's own position is added to get to the
    // picture's space. This holds only while the menu is a direct child of the picture.
    Rect box = item->BoundingBox();
    box.x += item->Parent()->Position().x;
    box.y += item->Parent()->Position().y;
    return box;
  }

  static constexpr Vec2 kOptions{300, 470};
  static constexpr Vec2 kCredits{200, 470};
  static constexpr Vec2 kBigButton{200, 0};
};

TEST_F(OptionPagesTest, EitherPageFreezesTheHubUntilItIsClosed) {
  const struct {
    const char* what;
    Vec2 button;
  } pages[] = {{"options", kOptions}, {"credits", kCredits}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.what);
    // The round before ended on the map, so the hub is opened afresh.
    RankScene* hub = OpenHub();
    Press(page.button);
    Node* overlay = hub->PageOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Opacity(), 125);
    // The sum is 0 only when all three parts are 0, which makes the overlay black, at 125 of 255
    // opacity.
    EXPECT_EQ(overlay->Color().r + overlay->Color().g + overlay->Color().b, 0);
    EXPECT_EQ(overlay->ZOrder(), 10);
    EXPECT_EQ(hub->Board()->GetChildByTag(13), overlay);

    Press(kBigButton);
    Tap(hub->DungeonButton(0));
    Tap(hub->DungeonButton(1));
    // Longer than the hub's 0.1 s fade, so a scene change that had wrongly begun would show by
    // now.
    engine.Wait(0.2);
    EXPECT_EQ(SceneName(), "RankScene");

    // Empties the log, so the count below holds only the click of the closing tap.
    calls.Take();
    Node* shown = overlay->GetChildByTag(0);
    ASSERT_NE(shown, nullptr);
    // The option page closes on its hidden corner button, the credits on the picture itself.
    Node* close = hub->OptionPicture() ? Item(shown->GetChildByTag(2), 0) : Item(shown, 0);
    Tap(close);
    EXPECT_EQ(hub->PageOverlay(), nullptr);
    EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 1);

    // The same button that was dead under the page now starts level 2, which shows that closing
    // gave the hub its input back.
    Tap(hub->DungeonButton(1));
    EXPECT_EQ(SceneName(), "MapLayer");
    EXPECT_EQ(g_Info.dungeonLv, 2);
  }
}

TEST_F(OptionPagesTest, ThePagesShowTheirPictures) {
  RankScene* hub = OpenHub();
  Press(kCredits);
  Node* credits = hub->PageOverlay()->GetChildByTag(0);
  EXPECT_FLOAT_EQ(credits->Position().x, 240.0f);
  EXPECT_FLOAT_EQ(credits->Position().y, 400.0f);
  EXPECT_EQ(
      TextureName(static_cast<MenuItem*>(Item(credits, 0))->NormalImage()->GetTexture().get()),
      "img_credits(477x276).png");
  // Only the option page sets this pointer, which is how a test can tell the two pages apart.
  EXPECT_EQ(hub->OptionPicture(), nullptr);
  // The open page freezes the hub, so it must go before the options button can work.
  Tap(Item(credits, 0));

  Press(kOptions);
  auto* page = static_cast<Sprite*>(hub->OptionPicture());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextureName(page->GetTexture().get()), "img_option(291x175).png");
  EXPECT_FLOAT_EQ(page->Position().x, 240.0f);
  EXPECT_FLOAT_EQ(page->Position().y, 400.0f);
  EXPECT_FLOAT_EQ(hub->OptionMenu()->Position().x, 185.0f);
  EXPECT_FLOAT_EQ(hub->OptionMenu()->Position().y, 78.0f);
  // Sound, reset and speed from the top, two units apart, all inside the picture and clear of
  // the close button.
  ASSERT_EQ(hub->OptionMenu()->Children().size(), 3u);
  Node* sound = Item(hub->OptionMenu(), 0);
  Node* reset = Item(hub->OptionMenu(), 1);
  Node* speed = Item(hub->OptionMenu(), 2);
  // A button is 46 high on its sheet; 46 plus the gap of 2 gives 48 between centres.
  EXPECT_FLOAT_EQ(sound->Position().y - reset->Position().y, 48.0f);
  EXPECT_FLOAT_EQ(reset->Position().y - speed->Position().y, 48.0f);
  EXPECT_FLOAT_EQ(NormalCellX(reset), 87.0f);
  Node* close = Item(page->GetChildByTag(2), 0);
  // Fully transparent, yet it still takes the tap that closes the page.
  EXPECT_EQ(close->Opacity(), 0);
  EXPECT_FLOAT_EQ(close->ContentSize().width, 38.0f);
  const Rect closeBox = OnPage(close);
  const Rect inside{0, 0, page->ContentSize().width, page->ContentSize().height};
  for (Node* button : {sound, reset, speed}) {
    const Rect box = OnPage(button);
    SCOPED_TRACE(::testing::Message() << box.x << "," << box.y);
    // Two opposite corners are enough, as the boxes are upright rectangles.
    EXPECT_TRUE(inside.Contains(box.x, box.y) &&
                inside.Contains(box.x + box.width, box.y + box.height));
    // Two boxes are apart if they are clear of each other along at least one axis; sharing an edge
    // counts as apart.
    const bool apart = box.x + box.width <= closeBox.x || closeBox.x + closeBox.width <= box.x ||
                       box.y + box.height <= closeBox.y || closeBox.y + closeBox.height <= box.y;
    EXPECT_TRUE(apart);
  }
}

TEST_F(OptionPagesTest, TheSoundSwitchFlipsTheSettingAndItsLookAndClicksBothWays) {
  RankScene* hub = OpenHub();
  Press(kOptions);
  // Column 0 is the look for sound on, column 87 the look for sound off.
  EXPECT_FLOAT_EQ(NormalCellX(Item(hub->OptionMenu(), 0)), 0.0f);
  calls.Take();

  Tap(Item(hub->OptionMenu(), 0));
  EXPECT_FALSE(g_Info.soundOn);
  EXPECT_FALSE(store->GetBool(keys::SoundState()));
  EXPECT_FLOAT_EQ(NormalCellX(Item(hub->OptionMenu(), 0)), 87.0f);
  // The tap that turns the sound off still clicks, and so does the one that turns it on again,
  // which brings the count to 2.
  EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 1);

  Tap(Item(hub->OptionMenu(), 0));
  EXPECT_TRUE(g_Info.soundOn);
  EXPECT_TRUE(store->GetBool(keys::SoundState()));
  EXPECT_FLOAT_EQ(NormalCellX(Item(hub->OptionMenu(), 0)), 0.0f);
  EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 2);

  // The rebuilt page still keeps the hub frozen and still closes.
  Press(kBigButton);
  EXPECT_EQ(SceneName(), "RankScene");
  Tap(Item(hub->OptionPicture()->GetChildByTag(2), 0));
  EXPECT_EQ(hub->PageOverlay(), nullptr);
  Press(kBigButton);
  EXPECT_EQ(SceneName(), "CollectingRoomScene");
}

TEST_F(OptionPagesTest, TheSpeedSwitchCyclesThroughTheSpeedsSavesEachAndShowsIt) {
  RankScene* hub = OpenHub();
  Press(kOptions);
  // Each speed shows its own row of the sheet, raised, and sunk while pressed.
  EXPECT_EQ(g_Info.gameSpeed, 1);
  // The row starts at 46 times the speed: 46 for speed 1, 92 for 2 and 138 for 3.
  EXPECT_FLOAT_EQ(Cell(Item(hub->OptionMenu(), 2)).y, 46.0f);
  // Starting from speed 1, three taps give 2, 3 and then 1 again, so the wrap is covered.
  for (int expected : {2, 3, 1}) {
    SCOPED_TRACE(expected);
    calls.Take();
    Tap(Item(hub->OptionMenu(), 2));
    EXPECT_EQ(g_Info.gameSpeed, expected);
    EXPECT_EQ(store->GetInt("data_GameSpeed"), expected);
    EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 1);
    // Fetched after the tap, since the switch rebuilt the page and the item tapped before may be
    // gone.
    Node* button = Item(hub->OptionMenu(), 2);
    EXPECT_FLOAT_EQ(Cell(button).x, 0.0f);
    EXPECT_FLOAT_EQ(Cell(button).y, 46.0f * expected);
    EXPECT_FLOAT_EQ(Cell(button, true).x, 87.0f);
    EXPECT_FLOAT_EQ(Cell(button, true).y, 46.0f * expected);
    // The sound switch is untouched.
    EXPECT_TRUE(g_Info.soundOn);
  }
  // The rebuilt page keeps the hub frozen and still closes.
  Press(kBigButton);
  EXPECT_EQ(SceneName(), "RankScene");
  Tap(Item(hub->OptionPicture()->GetChildByTag(2), 0));
  EXPECT_EQ(hub->PageOverlay(), nullptr);
}

TEST_F(OptionPagesTest, ResetAsksFirstAndThenPutsTheActiveCharacterBackAtLevelOne) {
  // The mage is the active character; the warrior gets other values so that a reset reaching too
  // far would show.
  store->SetInt(keys::SelectedCha(), kMage);
  store->SetInt(keys::CharacterLv(kMage), 12);
  store->SetInt(keys::CharacterLv(kWarrior), 9);
  for (int skill = 1; skill <= 3; ++skill) {
    store->SetInt(keys::SkillLv(kMage, skill), 2);
    store->SetInt(keys::SkillLv(kWarrior, skill), 3);
  }
  store->SetInt(keys::PlusHp(kMage), 40);
  store->SetInt(keys::Money(), 500);
  RankScene* hub = OpenHub();
  Press(kOptions);

  Tap(Item(hub->OptionMenu(), 1));
  Node* confirmation = hub->ResetConfirmation();
  ASSERT_NE(confirmation, nullptr);
  // The question blocks the page by turning the menu's touches off; either answer must turn them
  // on again, or the page could no longer be used.
  EXPECT_FALSE(hub->OptionMenu()->TouchEnabled());
  // The question's first child is its text and its last child the menu with the answers.
  auto* question = dynamic_cast<Label*>(confirmation->Children().front().get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->String(), "Reset selected character, are you sure?");
  // While it waits, the sound switch does nothing.
  Tap(Item(hub->OptionMenu(), 0));
  EXPECT_TRUE(g_Info.soundOn);

  Tap(Item(confirmation->Children().back().get(), 1));  // no
  EXPECT_EQ(hub->ResetConfirmation(), nullptr);
  EXPECT_TRUE(hub->OptionMenu()->TouchEnabled());
  EXPECT_EQ(g_Info.level[kMage], 12);
  EXPECT_EQ(store->GetInt(keys::CharacterLv(kMage)), 12);

  Tap(Item(hub->OptionMenu(), 1));
  calls.Take();
  Tap(Item(hub->ResetConfirmation()->Children().back().get(), 0));  // yes
  EXPECT_EQ(calls.Count("effect se_reset_character.wav"), 1);
  EXPECT_EQ(hub->ResetConfirmation(), nullptr);
  EXPECT_TRUE(hub->OptionMenu()->TouchEnabled());
  EXPECT_EQ(g_Info.level[kMage], 1);
  EXPECT_EQ(store->GetInt(keys::CharacterLv(kMage)), 1);
  for (int skill = 1; skill <= 3; ++skill) {
    // Skills count from 1 in the keys but from 0 in g_Info, so skill 3 is at index 2.
    EXPECT_EQ(g_Info.skillLv[kMage][skill - 1], 1);
    EXPECT_EQ(store->GetInt(keys::SkillLv(kMage, skill)), 1);
    EXPECT_EQ(store->GetInt(keys::SkillLv(kWarrior, skill)), 3);
  }
  EXPECT_EQ(store->GetInt(keys::CharacterLv(kWarrior)), 9);
  // Bonus hit points and money are not part of a reset and must come through unchanged.
  EXPECT_EQ(g_Info.plusHp[kMage], 40);
  EXPECT_EQ(g_Info.money, 500);
  EXPECT_EQ(store->GetInt(keys::Money()), 500);
}

}  // namespace
}  // namespace dd
