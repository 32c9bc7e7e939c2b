// Every key of every screen's key table against a finger on the button it stands for: the same
// game, once with the key and once with a tap on the button's own rectangle (or picture), must
// end the same way, with the same sounds, and the key must have done what the button does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/start_up.h"
#include "autoplay/screen_places.h"
#include "dungeon/map_layer.h"
#include "dungeon/map_layout.h"
#include "hub/rank_scene.h"
#include "hub/switch_keys.h"
#include "platform/engine/key_touch.h"
#include "platform/engine/menu.h"
#include "platform/engine/scene.h"
#include "shop/shop.h"
#include "shop/shop_goods.h"
#include "state/info.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

using testing::GameHarness;

Vec2 Centre(const Node* node) {
  EXPECT_NE(node, nullptr);
  if (!node) return {-1, -1};
  return GameHarness::WindowCentre(node);
}

// Item `index` of the first menu among the node's children.
const Node* MenuItemOf(const Node* holder, int index) {
  if (!holder) return nullptr;
  for (const auto& child : holder->Children()) {
    if (dynamic_cast<const Menu*>(child.get())) return child->Children().at(index).get();
  }
  return nullptr;
}

MapLayer* Run(GameHarness& h) {
  return h.Screen<MapLayer>();
}
RankScene* Hub(GameHarness& h) {
  return h.Screen<RankScene>();
}
const Node* RunNotice(GameHarness& h) {
  return Run(h)->stage->GetChildByTag(map_layout::kNoticeTag);
}

// The run's flags a key on the run screen can change.
std::string RunFlags(GameHarness& h) {
  const RunState& r = Run(h)->run;
  return std::string("dice ") + (r.diceBusy ? "busy" : "idle") + ", notice " +
         (r.popupOpen ? "open" : "shut") + ", bag " + (r.bagOpen ? "open" : "shut") + ", pub " +
         (r.inPub ? "in" : "out");
}
std::string Nothing(GameHarness&) {
  return "";
}
std::string BattleFlags(GameHarness& h) {
  const MapLayer* run = Run(h);
  if (!run->run.inBattle) return "no battle";
  return run->run.reelsSpinning ? "spinning" : "idle";
}
std::string Sound(GameHarness& h) {
  return std::string(g_Info.soundOn ? "on" : "off") + ", saved " +
         (h.store->GetBool("data_SoundState") ? "on" : "off");
}
std::string Speed(GameHarness& h) {
  return "x" + std::to_string(g_Info.gameSpeed) + ", saved " +
         std::to_string(h.store->GetInt("data_GameSpeed"));
}
std::string HubNotice(GameHarness& h) {
  return Hub(h)->BagNotice() ? "notice" : "none";
}
std::string HubPage(GameHarness& h) {
  return Hub(h)->PageOverlay() ? (Hub(h)->OptionPicture() ? "options" : "credits") : "none";
}

// The option page's invisible close button: the item of its menu that is not the switch's.
const Node* OptionClose(GameHarness& h) {
  for (const auto& child : Hub(h)->OptionPicture()->Children()) {
    auto* menu = dynamic_cast<const Menu*>(child.get());
    if (menu && menu != Hub(h)->OptionMenu()) return menu->Children().front().get();
  }
  return nullptr;
}

void NoSetUp(GameHarness&) {}
void Battle(GameHarness& h) {
  Run(h)->MapEventBattle();
  h.engine->Wait(3.0);
}
void ResultScreen(GameHarness& h) {
  Run(h)->GameOver();
  h.engine->Wait(3.0);
}
void OpenBag(GameHarness& h) {
  h.engine->Tap(places::kBag);
}
void Trap(GameHarness& h) {
  Run(h)->Event_Trap();
}
void PubOffer(GameHarness& h) {
  Run(h)->MapEventPub();
}
void InPub(GameHarness& h) {
  PubOffer(h);
  h.engine->Tap(Centre(MenuItemOf(RunNotice(h), 0)));
  h.engine->Wait(0.5);
}
void OptionPage(GameHarness& h) {
  h.engine->Tap({301, 470});
  h.engine->Wait(0.5);
}
void CreditsPage(GameHarness& h) {
  h.engine->Tap({213, 470});
  h.engine->Wait(0.5);
}
Vec2 HubStart(GameHarness& h) {
  return Centre(Hub(h)->DungeonButton(0));
}

// Every bag place taken: starting a level asks first.
void BagFullNotice(GameHarness& h) {
  for (int slot = 4; slot <= 18; ++slot) {
    h.store->SetBool("slot" + std::string(slot < 10 ? "0" : "") + std::to_string(slot), true);
  }
  h.engine->Tap(HubStart(h));
  h.engine->Wait(0.5);
}
void ShopPopup(GameHarness& h) {
  h.engine->Tap(places::ShelfCell(kCellHpPotion));
  h.engine->Wait(0.5);
}

// Where a finger presses the buttons that are pictures rather than fixed rectangles.
Vec2 SoundSwitchItem(GameHarness& h) {
  return Centre(Hub(h)->OptionMenu()->Children().front().get());
}
Vec2 SpeedSwitchItem(GameHarness& h) {
  return Centre(Hub(h)->OptionMenu()->Children().back().get());
}
Vec2 OptionCloseItem(GameHarness& h) {
  return Centre(OptionClose(h));
}
Vec2 CreditsItem(GameHarness& h) {
  return Centre(MenuItemOf(Hub(h)->PageOverlay(), 0));
}
Vec2 BagNoticeGo(GameHarness& h) {
  return Centre(MenuItemOf(Hub(h)->BagNotice(), 0));
}
Vec2 BagNoticeCancel(GameHarness& h) {
  return Centre(MenuItemOf(Hub(h)->BagNotice(), 1));
}
Vec2 NoticeFirst(GameHarness& h) {
  return Centre(MenuItemOf(RunNotice(h), 0));
}
Vec2 NoticeSecond(GameHarness& h) {
  return Centre(MenuItemOf(RunNotice(h), 1));
}
Vec2 PopupBuy(GameHarness& h) {
  return Centre(MenuItemOf(h.Screen<Shop>()->ItemPopup(), 0));
}
Vec2 PopupCancel(GameHarness& h) {
  return Centre(MenuItemOf(h.Screen<Shop>()->ItemPopup(), 1));
}

std::string ShopNotice(GameHarness& h) {
  return h.Screen<Shop>()->NoticeText();
}
std::string ShopPopupShown(GameHarness& h) {
  return h.Screen<Shop>()->ItemPopup() ? "popup" : "none";
}

struct KeyCase {
  const char* name;
  const char* start;  // the --start scene; "" for the title
  void (*setUp)(GameHarness&);
  Key key;
  // Where a finger presses the button the key stands for: a rectangle's middle, or found on
  // the screen when the button is a picture.
  Vec2 at;
  Vec2 (*found)(GameHarness&);
  // What the press changed, read after it.
  std::string (*probe)(GameHarness&);
  const char* scene;  // the scene on screen a second later
  const char* probed;
};

constexpr const char* kWalkOn = "dice idle, notice shut, bag shut, pub out";

// One case a row reads better than one field a line.
// clang-format off
const KeyCase kCases[] = {
    {"title: main starts the game", "", NoSetUp, Key::kMain, {160, 240}, nullptr, Nothing, "OpeningScene", ""},
    {"hub: main starts level 1", "RankScene", NoSetUp, Key::kMain, {}, HubStart, Nothing, "MapLayer", ""},
    {"hub: main is the bag-full notice's go", "RankScene", BagFullNotice, Key::kMain, {}, BagNoticeGo, Nothing, "MapLayer", ""},
    {"hub: back is the bag-full notice's cancel", "RankScene", BagFullNotice, Key::kBack, {}, BagNoticeCancel, HubNotice, "RankScene", "none"},
    {"hub: sound on the option page", "RankScene", OptionPage, Key::kSound, {}, SoundSwitchItem, Sound, "RankScene", "off, saved off"},
    {"hub: speed on the option page", "RankScene", OptionPage, Key::kSpeed, {}, SpeedSwitchItem, Speed, "RankScene", "x2, saved 2"},
    {"hub: back closes the option page", "RankScene", OptionPage, Key::kBack, {}, OptionCloseItem, HubPage, "RankScene", "none"},
    {"hub: back closes the credits", "RankScene", CreditsPage, Key::kBack, {}, CreditsItem, HubPage, "RankScene", "none"},
    {"run: main throws the die", "MapLayer", NoSetUp, Key::kMain, places::kAction, nullptr, RunFlags, "MapLayer", "dice busy, notice shut, bag shut, pub out"},
    {"run: back closes the bag", "MapLayer", OpenBag, Key::kBack, places::kBag, nullptr, RunFlags, "MapLayer", kWalkOn},
    {"run: main is a notice's OK", "MapLayer", Trap, Key::kMain, {}, NoticeFirst, RunFlags, "MapLayer", kWalkOn},
    {"run: back is a notice's OK when that is all it has", "MapLayer", Trap, Key::kBack, {}, NoticeFirst, RunFlags, "MapLayer", kWalkOn},
    {"run: main is the pub's yes", "MapLayer", PubOffer, Key::kMain, {}, NoticeFirst, RunFlags, "MapLayer", "dice idle, notice shut, bag shut, pub in"},
    {"run: back is the pub's no", "MapLayer", PubOffer, Key::kBack, {}, NoticeSecond, RunFlags, "MapLayer", kWalkOn},
    {"run: main spins the battle's reels", "MapLayer", Battle, Key::kMain, places::kAction, nullptr, BattleFlags, "MapLayer", "spinning"},
    {"run: main goes on from the result screen", "MapLayer", ResultScreen, Key::kMain, {2.5f, 2}, nullptr, Nothing, "RankScene", ""},
    {"run: back leaves the pub", "MapLayer", InPub, Key::kBack, places::kLeft, nullptr, RunFlags, "MapLayer", kWalkOn},
    {"inventory: back goes to the hub", "SceneInven", NoSetUp, Key::kBack, {20, 463}, nullptr, Nothing, "RankScene", ""},
    {"shop: main is the start button", "Shop", NoSetUp, Key::kMain, {275.5f, 3}, nullptr, Nothing, "RankScene", ""},
    {"shop: back goes to the hub", "Shop", NoSetUp, Key::kBack, {20, 463}, nullptr, Nothing, "RankScene", ""},
    {"shop: main is a popup's Buy", "Shop", ShopPopup, Key::kMain, {}, PopupBuy, ShopNotice, "Shop", "Not enough Gold."},
    {"shop: back is a popup's Cancel", "Shop", ShopPopup, Key::kBack, {}, PopupCancel, ShopPopupShown, "Shop", "none"},
    {"treasure room: main is the start button", "CollectingRoomScene", NoSetUp, Key::kMain, {275.5f, 3}, nullptr, Nothing, "RankScene", ""},
    {"treasure room: back goes to the hub", "CollectingRoomScene", NoSetUp, Key::kBack, {20, 463}, nullptr, Nothing, "RankScene", ""},
};
// clang-format on

// Starts the game as --start does and lets the first fade end.
void Launch(GameHarness& h, const char* start) {
  std::unique_ptr<GameHooks> game = MakeGameHooks();
  CommandLine options;
  options.startScene = start;
  std::string error;
  ASSERT_TRUE(LaunchFirstScene(options, *game, h.engine->director, &error)) << error;
  h.engine->Wait(1.0);
}

struct Outcome {
  std::string scene;
  std::vector<std::string> calls;
  std::string probed;
};

// Plays the case's screen to its situation, then presses the key or the button.
Outcome Play(const KeyCase& c, bool byKey) {
  GameHarness h;
  Launch(h, c.start);
  c.setUp(h);
  h.calls.Take();
  if (byKey) {
    KeyTouches keys;
    const KeyTarget target = ScreenKeyTarget(*h.engine->director.RunningScene(), c.key);
    EXPECT_TRUE(keys.Press(h.engine->director, c.key, target)) << "the key stands for nothing";
    h.engine->Frames(1);
    keys.Release(h.engine->director, c.key);
    h.engine->Frames(1);
  } else {
    h.engine->Tap(c.found ? c.found(h) : c.at);
  }
  h.engine->Wait(1.0);
  Outcome out{h.SceneName(), h.calls.Take(), ""};
  // The probes read the screen the case expects; on another they would read nothing sensible.
  if (out.scene == c.scene) out.probed = c.probe(h);
  return out;
}

TEST(KeyTables, EveryKeyDoesWhatATouchOnItsButtonDoes) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome byKey = Play(c, true);
    const Outcome byTouch = Play(c, false);
    EXPECT_EQ(byKey.scene, c.scene);
    EXPECT_EQ(byKey.probed, c.probed);
    EXPECT_EQ(byKey.scene, byTouch.scene);
    EXPECT_EQ(byKey.calls, byTouch.calls);
    EXPECT_EQ(byKey.probed, byTouch.probed);
  }
}

TEST(KeyTables, AKeyStandsForNothingWhereTheScreenHasNoSuchButton) {
  const struct {
    const char* name;
    const char* start;
    Key key;
  } cases[] = {
      {"the prologue has no buttons", "OpeningScene", Key::kMain},
      {"the title has no back", "", Key::kBack},
      // Beside the bag, the walk has nothing to go back from.
      {"the walk has no back", "MapLayer", Key::kBack},
      {"the hub has no back", "RankScene", Key::kBack},
      {"the inventory has no main button", "SceneInven", Key::kMain},
      {"the shop's sound key is no touch", "Shop", Key::kSound},
      {"the run's speed key is no touch", "MapLayer", Key::kSpeed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    Launch(h, c.start);
    EXPECT_FALSE(ScreenKeyTarget(*h.engine->director.RunningScene(), c.key).has_value());
  }
}

TEST(KeyTables, AKeyHeldDownIsOneTouchAndOtherKeysWaitForIt) {
  GameHarness h;
  Launch(h, "MapLayer");
  Scene& running = *h.engine->director.RunningScene();
  KeyTouches keys;
  ASSERT_TRUE(keys.Press(h.engine->director, Key::kMain, ScreenKeyTarget(running, Key::kMain)));
  h.engine->Frames(1);
  // The throw waits for the release, as under a finger; a second key meanwhile is ignored.
  EXPECT_FALSE(h.Screen<MapLayer>()->run.diceBusy);
  EXPECT_FALSE(keys.Press(h.engine->director, Key::kBack, places::kBag));
  keys.Release(h.engine->director, Key::kBack);
  EXPECT_TRUE(keys.Down());
  keys.Release(h.engine->director, Key::kMain);
  h.engine->Frames(1);
  EXPECT_FALSE(keys.Down());
  EXPECT_TRUE(h.Screen<MapLayer>()->run.diceBusy);
  EXPECT_FALSE(h.Screen<MapLayer>()->run.bagOpen);
}

TEST(KeyTables, TheSoundKeyAwayFromTheOptionPageTurnsTheSameSettingAndSilencesTheMusic) {
  GameHarness h;
  Launch(h, "MapLayer");
  ASSERT_TRUE(g_Info.soundOn);
  h.calls.Take();

  SwitchSoundByKey();
  EXPECT_FALSE(g_Info.soundOn);
  EXPECT_FALSE(h.store->GetBool("data_SoundState"));
  EXPECT_EQ(h.calls.Take(),
            (std::vector<std::string>{"effect se_push_btn.wav", "music-stop", "effect-stop-all"}));

  SwitchSoundByKey();
  EXPECT_TRUE(g_Info.soundOn);
  EXPECT_TRUE(h.store->GetBool("data_SoundState"));
  EXPECT_EQ(h.calls.Take(), (std::vector<std::string>{"effect se_push_btn.wav"}));
}

TEST(KeyTables, TheSpeedKeyAwayFromTheOptionPageCyclesTheSameSettingWithTheSwitchsClick) {
  GameHarness h;
  Launch(h, "MapLayer");
  ASSERT_EQ(g_Info.gameSpeed, 1);
  for (int expected : {2, 3, 1}) {
    h.calls.Take();
    StepSpeedByKey();
    EXPECT_EQ(g_Info.gameSpeed, expected);
    EXPECT_EQ(h.store->GetInt("data_GameSpeed"), expected);
    EXPECT_EQ(h.calls.Take(), (std::vector<std::string>{"effect se_push_btn.wav"}));
  }
}

TEST(KeyTables, WhileTheResetAsksTheSoundAndSpeedKeysDoNothing) {
  GameHarness h;
  Launch(h, "RankScene");
  OptionPage(h);
  h.engine->Tap(Centre(Hub(h)->OptionMenu()->Children()[1].get()));  // reset
  ASSERT_NE(Hub(h)->ResetConfirmation(), nullptr);
  const int level = g_Info.level[g_Info.selectedChar];
  h.calls.Take();
  for (Key key : {Key::kSound, Key::kSpeed}) {
    // Neither stands for a button now (the speed button lies under the question's yes), and
    // where none does, neither turns its setting under the page.
    EXPECT_FALSE(ScreenKeyTarget(*h.engine->director.RunningScene(), key).has_value());
  }
  SwitchSoundByKey();
  StepSpeedByKey();
  h.engine->Wait(0.5);
  EXPECT_EQ(h.calls.Take(), std::vector<std::string>{});
  EXPECT_TRUE(g_Info.soundOn);
  EXPECT_EQ(g_Info.gameSpeed, 1);
  EXPECT_NE(Hub(h)->ResetConfirmation(), nullptr);
  EXPECT_EQ(g_Info.level[g_Info.selectedChar], level);
}

}  // namespace
}  // namespace dd
