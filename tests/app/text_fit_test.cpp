/*
 * Opens the game's screens in many states and checks that every shown text has room. Each case
 * gets a fresh TextFit, whose harness holds a store and an engine that measures with the real
 * font; the case writes rows to the store, opens a screen and taps its way to a popup or message.
 * Problems() then walks the running scene, turns each label into a rectangle in window units and
 * collects a line for each one that overflows its box, leaves the screen or its popup, or touches
 * a popup button. Rows must be written before a screen is opened, since the opening helpers load
 * the record from the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/screen_places.h"
#include "battle/skill_rules.h"
#include "dungeon/map_layer.h"
#include "hub/rank_scene.h"
#include "inventory/inventory_screen.h"
#include "inventory/scene_inven.h"
#include "items/item_storage.h"
#include "platform/desktop/asset_locator.h"
#include "platform/engine/engine.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "shop/shop.h"
#include "shop/shop_touches.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"
#include "state/record_loader.h"
#include "support/game_fixture.h"
#include "support/overlap.h"
#include "title/ending_scene.h"
#include "title/opening_scene.h"

namespace dd {
namespace {

// Every text the game draws, measured with our own font through the label's measuring: a text
// in a wrap box must fit the box whole, and a text in a popup must stay inside the popup and off
// its buttons. The screens are opened in each state that shows a notice, a popup or a message.
class TextFit {
 public:
  // The font source is set before a case opens a screen, so its labels are measured with real
  // glyphs. The rows give each case the same start: character 0 owned at level 1, nobody waiting,
  // and each of the fifteen skills at level 1. Cases overwrite what they need.
  TextFit() : assets_({DD_ASSET_DIR}), graphics_(assets_) {
    game.engine->director.SetGraphicsSource(&graphics_);
    game.store->SetInt(keys::CharacterLv(0), 1);
    game.store->SetBool(keys::CharacterActive(0), true);
    game.store->SetInt(keys::SelectedWaitingCha(), -1);
    for (int c = 0; c < 5; ++c) {
      for (int s = 1; s <= 3; ++s) game.store->SetInt(keys::SkillLv(c, s), 1);
    }
  }

  // What does not fit, one line each, for every label under the running scene.
  std::vector<std::string> Problems() {
    // Looks at the scene as it stands at this moment, so a case must wait until its notice is up
    // and not yet gone. With no running scene the list is empty, which counts as no problem.
    std::vector<std::string> found;
    Scene* scene = game.engine->director.RunningScene();
    if (scene) Walk(scene, false, found);
    return found;
  }

  void Tap(Vec2 p) { game.engine->Tap(p); }
  void Tap(const Node* node) { Tap(testing::GameHarness::WindowCentre(node)); }
  void TapButton(ShopButton button) {
    const Rect r = ShopButtonFor(button).rect;
    Tap({r.x + r.width / 2, r.y + r.height / 2});
    // Gives the screen time to act on the release before the case goes on.
    game.engine->Wait(0.15);
  }
  Shop* OpenShop() {
    // g_Info is global and may still hold the previous case's values; loading replaces them with
    // this case's rows.
    LoadRecord(g_Info, *game.store);
    game.Run(Shop::scene());
    return game.Screen<Shop>();
  }
  MapLayer* OpenRun(int level = 1) {
    LoadRecord(g_Info, *game.store);
    // Set after the load, so that the record just read cannot overwrite the chosen dungeon, and
    // before the scene is made, which starts from them.
    g_Info.dungeonLv = level;
    g_Info.dungeonArea = 1;
    game.Run(MapLayer::scene());
    return game.Screen<MapLayer>();
  }
  MapLayer* OpenBattle() {
    MapLayer* layer = OpenRun();
    layer->MapEventBattle();
    // Lets the battle's opening pass, so that messages are shown on a battle already standing.
    game.engine->Wait(1.6);
    return layer;
  }

  testing::GameHarness game;
  ScriptedRng draws;

 private:
  // A node's own flag is not enough: a hidden ancestor hides everything below it, so the whole
  // chain up to the root must be visible.
  static bool Shown(const Node* node) {
    for (; node; node = node->Parent()) {
      if (!node->Visible()) return false;
    }
    return true;
  }

  static Rect WorldRect(const Node* node, Rect local) {
    // Two opposite corners are converted and then put in order, so a parent with a negative scale
    // still gives a positive width and height.
    const Vec2 a = node->ConvertToWorldSpace({local.x, local.y});
    const Vec2 b = node->ConvertToWorldSpace({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  static bool Inside(Rect inner, Rect outer) {
    // One unit of slack on each side absorbs rounding: against the 320-wide window, a text ending
    // at 320.8 passes and one ending at 321.5 does not.
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
           inner.x + inner.width <= outer.x + outer.width + 1 &&
           inner.y + inner.height <= outer.y + outer.height + 1;
  }

  // A popup: a picture holding a menu of its own.
  static bool IsPopup(const Node* node) {
    // Both conditions count: a plain picture with text on it is no popup, and neither is a menu
    // whose parent is not a sprite.
    if (!dynamic_cast<const Sprite*>(node)) return false;
    for (const auto& child : node->Children()) {
      if (dynamic_cast<const Menu*>(child.get())) return true;
    }
    return false;
  }

  // The popup's own buttons; a notice laid over it brings buttons of its own.
  static void Buttons(const Node* root, std::vector<const Node*>& out) {
    for (const auto& child : root->Children()) {
      if (dynamic_cast<const MenuItem*>(child.get())) {
        // Hidden buttons are left out, as they cover nothing. The search does not go below a
        // button, so its own pictures are not listed apart from it.
        if (Shown(child.get())) out.push_back(child.get());
      } else if (!IsPopup(child.get())) {
        Buttons(child.get(), out);
      }
    }
  }

  // The part of the label's own space that its glyphs cover.
  Rect TextRect(const Label& label) {
    const TextStyle& style = label.Style();
    TextStyle oneLine = style;
    // Without a wrap box the text is drawn on one line, which gives its natural width.
    oneLine.box = {};
    const Size line = graphics_.RenderText(label.String(), oneLine).size;
    if (style.box.width <= 0.0f) return {0, 0, line.width, line.height};
    Size used = line;
    // A text wider than its box wraps, so it is taken to fill the box's width at the wrapped
    // height. A 300-wide line in a 190-wide box counts as 190; a 100-wide one keeps its 100.
    if (line.width > style.box.width) used = {style.box.width, label.TextSize().height};
    // Glyphs past the box's height are not counted here; Check reports that overflow separately.
    used.height = std::min(used.height, style.box.height > 0 ? style.box.height : used.height);
    const Size box = label.ContentSize();
    float x = 0, y = 0;
    if (style.alignH == TextAlignH::kCenter) x = (box.width - used.width) / 2;
    if (style.alignH == TextAlignH::kRight) x = box.width - used.width;
    // The origin is the lower-left corner, so text at the top starts at what is left over: 40
    // units of text in a box 100 tall gives y = 60, and centred it would be 30.
    if (style.alignV == TextAlignV::kTop) y = box.height - used.height;
    if (style.alignV == TextAlignV::kCenter) y = (box.height - used.height) / 2;
    return {x, y, used.width, used.height};
  }

  // One label can add several lines, since a text too tall for its box may also lie under a
  // button. Empty and hidden labels are skipped.
  void Check(const Label& label, std::vector<std::string>& found) {
    if (label.String().empty() || !Shown(&label)) return;
    std::ostringstream what;
    what << '"' << label.String() << "\" (size " << label.Style().size << ")";
    const Size box = label.Style().box;
    // Only a box with both sides set limits the height. This comes before the opacity test, so a
    // line that has not yet faded in is still measured against its box.
    if (box.width > 0 && box.height > 0) {
      const float needed = label.TextSize().height;
      if (needed > box.height + 0.5f) {
        found.push_back(what.str() + " needs " + std::to_string(needed) + " of its box's " +
                        std::to_string(box.height));
      }
    }
    const Rect text = WorldRect(&label, TextRect(label));
    // Only the direct parent is asked, so a label nested deeper inside a popup is held to the
    // screen's edges instead.
    const Node* popup = label.Parent();
    if (!popup || !IsPopup(popup)) {
      // Fully transparent labels may sit outside the window; the others must lie within its 320 by
      // 480 units.
      if (label.Opacity() > 0 && !Inside(text, {0, 0, 320, 480})) {
        found.push_back(what.str() + " runs off the screen");
      }
      return;
    }
    if (!Inside(text, WorldRect(popup,
                                {0, 0, popup->ContentSize().width, popup->ContentSize().height}))) {
      found.push_back(what.str() + " runs out of its popup");
    }
    std::vector<const Node*> buttons;
    Buttons(popup, buttons);
    // The text is compared with each button's full rectangle, not just its printed picture, as the
    // whole of it takes the touch.
    for (const Node* button : buttons) {
      const Size size = button->ContentSize();
      if (testing::Overlap(text, WorldRect(button, {0, 0, size.width, size.height}))) {
        found.push_back(what.str() + " lies under a button");
      }
    }
  }

  void Walk(const Node* node, bool onButton, std::vector<std::string>& found) {
    for (const auto& child : node->Children()) {
      // The flag is handed down, so that everything below a button counts as part of it, however
      // deeply it is nested.
      const bool button = onButton || dynamic_cast<const MenuItem*>(child.get());
      // A word printed on a button (its "MAX") belongs to the button.
      if (auto* label = dynamic_cast<const Label*>(child.get()); label && !button) {
        Check(*label, found);
      }
      Walk(child.get(), button, found);
    }
  }

  AssetLocator assets_;
  SdlGraphicsSource graphics_;
};

// The step that opens the state to be checked is kept as a function, because each case runs on a
// TextFit made only when its turn comes.
struct FitCase {
  const char* name;
  std::function<void(TextFit&)> open;
};

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

// The party popups of the shop: each skill-learned name, the skill choice and the messages.
void LevelUpTo(TextFit& t, int character, int level) {
  t.game.store->SetBool(keys::CharacterActive(character), true);
  // The store holds one level less than wanted and plenty of gold, so the single press on the
  // level-up button buys exactly the step to the given level. For level 4 the character starts at
  // 3.
  t.game.store->SetInt(keys::CharacterLv(character), level - 1);
  t.game.store->SetInt(keys::SelectedCha(), character);
  t.game.store->SetInt(keys::Money(), 1000000);
  t.OpenShop();
  t.TapButton(ShopButton::kLevelUp);
}

// Builds the list without opening anything. The functions run after these loops have ended, so
// they capture the loop variables by value; a reference would be dangling by then.
std::vector<FitCase> Cases() {
  std::vector<FitCase> cases;
  for (int c = 0; c < 5; ++c) {
    // Five characters at four levels give twenty cases, each reaching its level by a purchase so
    // that the popup for that step appears.
    for (int level : {2, 4, 6, 8}) {
      cases.push_back(
          {"shop: character level-up", [c, level](TextFit& t) { LevelUpTo(t, c, level); }});
    }
  }
  cases.push_back({"shop: not enough gold", [](TextFit& t) {
                     t.game.store->SetInt(keys::Money(), 0);
                     t.OpenShop();
                     t.TapButton(ShopButton::kLevelUp);
                   }});
  cases.push_back({"shop: max level", [](TextFit& t) {
                     t.game.store->SetInt(keys::CharacterLv(0), 30);
                     t.OpenShop();
                     t.TapButton(ShopButton::kLevelUp);
                   }});
  cases.push_back({"shop: hire a colleague", [](TextFit& t) {
                     t.OpenShop();
                     t.TapButton(ShopButton::kCharacter);
                   }});
  cases.push_back({"shop: she fights alone", [](TextFit& t) {
                     t.game.store->SetBool(keys::CharacterActive(4), true);
                     t.game.store->SetInt(keys::SelectedCha(), 4);
                     t.OpenShop();
                     t.TapButton(ShopButton::kWaiting);
                   }});
  for (int cell = 1; cell <= 12; ++cell) {
    cases.push_back({"shop: goods", [cell](TextFit& t) {
                       t.game.store->SetInt(keys::Money(), 1000000);
                       t.OpenShop();
                       t.Tap(places::ShelfCell(cell));
                       t.game.engine->Wait(0.3);
                     }});
  }
  for (int cell = 1; cell <= 12; ++cell) {
    // Each of the twelve cells is tried without gold and with more than enough, so both the
    // refusal and the purchase are measured.
    for (int gold : {0, 1000000}) {
      cases.push_back({"shop: buying", [cell, gold](TextFit& t) {
                         t.game.store->SetInt(keys::Money(), gold);
                         Shop* shop = t.OpenShop();
                         t.Tap(places::ShelfCell(cell));
                         t.game.engine->Wait(0.3);
                         // A cell that opens no popup has nothing to buy, and the screen is then
                         // checked as it stands.
                         if (!shop->ItemPopup()) return;
                         for (const auto& child : shop->ItemPopup()->Children()) {
                           if (auto* menu = dynamic_cast<Menu*>(child.get())) {
                             // The first entry of the popup's first menu is pressed. The loop ends
                             // right after, because the tap may change or remove the very children
                             // it is going through.
                             if (!menu->Children().empty()) t.Tap(menu->Children()[0].get());
                             break;
                           }
                         }
                         t.game.engine->Wait(2.5);
                       }});
    }
  }
  cases.push_back({"hub: the bag is full", [](TextFit& t) {
                     for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p)
                       t.game.store->SetBool(BagFlagKey(p), true);
                     t.game.Run(RankScene::scene());
                     t.Tap(t.game.Screen<RankScene>()->DungeonButton(0));
                   }});
  for (int money : {0, 100000}) {
    cases.push_back({"inventory: intensify", [money](TextFit& t) {
                       EquipmentRecord helmet = test::Helmet(10);
                       // The record's slot, its index 0 in the bag and the flag for the first bag
                       // position must agree, so that the helmet shows up in the slot tapped
                       // below.
                       helmet.slot = kFirstBagPosition;
                       WriteBagRecord(*t.game.store, 0, helmet);
                       t.game.store->SetBool(BagFlagKey(kFirstBagPosition), true);
                       t.game.store->SetInt(keys::Money(), money);
                       LoadRecord(g_Info, *t.game.store);
                       t.game.Run(SceneInven::scene());
                       SceneInven* inven = t.game.Screen<SceneInven>();
                       t.Tap(inven->SlotButton(0));
                       t.Tap(inven->PanelButtons(inven->BagPanel())[1]);
                       t.game.engine->Wait(0.2);
                       // With gold the question is answered, so its outcome is checked; without
                       // gold the notice already up is left standing and is itself what gets
                       // measured.
                       if (money > 0) t.Tap(inven->NoticeButtons()[0]);
                       t.game.engine->Wait(0.2);
                     }});
  }
  // The hub's two pages and the reset question.
  for (Vec2 page : {Vec2{300, 470}, Vec2{200, 470}}) {
    cases.push_back({"hub: option pages", [page](TextFit& t) {
                       t.game.Run(RankScene::scene());
                       t.Tap(page);
                       t.game.engine->Wait(0.5);
                     }});
  }
  cases.push_back({"hub: reset question", [](TextFit& t) {
                     t.game.Run(RankScene::scene());
                     t.Tap({300, 470});
                     t.game.engine->Wait(0.5);
                     RankScene* hub = t.game.Screen<RankScene>();
                     t.Tap(hub->OptionMenu()->Children()[1].get());
                   }});
  cases.push_back({"run: result screen", [](TextFit& t) {
                     t.OpenRun()->GameOver();
                     t.game.engine->Wait(3.0);
                   }});
  cases.push_back(
      {"battle: messages", [](TextFit& t) {
         MapLayer* layer = t.OpenBattle();
         layer->BuyChance();
         layer->ShowBattleMessage("Not enough money, you need 100 gold to use", {255, 0, 0}, true);
         layer->UnlearnedSkillSelect();
       }});
  const MapEvent events[] = {MapEvent::kTrap,        MapEvent::kAtkBuff,    MapEvent::kDefBuff,
                             MapEvent::kHeal,        MapEvent::kMeditation, MapEvent::kPoisonGas,
                             MapEvent::kGoblinShield};
  for (MapEvent event : events) {
    cases.push_back({"run: instance event", [event](TextFit& t) {
                       // The scripted draws are put in place before the run is opened, so that
                       // draws made while it starts come from the script too.
                       Platform().rng = &t.draws;
                       for (int i = 0; i < 4; ++i) t.draws.Push(499);  // three-digit numbers
                       t.OpenRun()->ShowInstanceEvent(event);
                       t.game.engine->Wait(1.0);
                     }});
  }
  // Into the pub of level 3 with the gold brought in: none is the "Sora" notice; then a spin of
  // the monk's faces and the answer to his offer, short of gold or hired.
  for (int money : {0, 500, 5000}) {
    cases.push_back(
        {"run: pub", [money](TextFit& t) {
           Platform().rng = &t.draws;
           // The script fixes which event the walk meets, so it must be filled before the run
           // opens; another draw taken earlier on the way would shift all the later ones.
           for (long d : {0L, 9000L, 3L}) t.draws.Push(d);
           t.game.store->SetInt(keys::Money(), money);
           t.OpenRun(3);
           const Vec2 action = places::kAction;
           t.Tap(action);
           t.game.engine->Wait(2.3);
           // Stage points become window points by 2/3 across and 0.6 up: (260, 360) on the 480 by
           // 800 stage is about (173.3, 216) in the 320 by 480 window.
           const Vec2 yes{(95 + 165) * 2.0f / 3, (330 + 30) * 0.6f};  // on the 290-wide notice
           t.Tap(yes);
           t.game.engine->Wait(0.1);
           t.Tap(action);
           // Without gold the tap brings up the notice to be measured, so the case stops here
           // rather than tapping it away.
           if (money == 0) return;
           t.game.engine->Wait(0.5);
           t.Tap(action);
           t.game.engine->Wait(2.5);
           t.Tap(yes);
           t.game.engine->Wait(0.1);
         }});
  }
  // A chest with two treasures, touched and opened: its gold, points and treasure notices, then
  // the question whether to leave.
  cases.push_back({"run: chest", [](TextFit& t) {
                     Platform().rng = &t.draws;
                     for (long d : {0L, 6200L, 4094L}) t.draws.Push(d);
                     t.OpenRun();
                     t.Tap(places::kAction);
                     t.game.engine->Wait(2.3);
                     t.Tap({160, 140});
                     // Long enough for the notices that follow one another to pass, so that the
                     // question is the one on screen when the check is made.
                     t.game.engine->Wait(6.0);
                   }});
  cases.push_back({"run: pub offer", [](TextFit& t) {
                     t.OpenRun()->MapEventPub();
                     t.game.engine->Wait(0.5);
                   }});
  for (int c = 0; c < 5; ++c) {
    for (int skill = 1; skill <= 3; ++skill) {
      cases.push_back(
          {"battle: skill description", [c, skill](TextFit& t) {
             MapLayer* layer = t.OpenBattle();
             // The description is built from the g_Info that OpenBattle has just loaded, so its
             // numbers are those of skills at level 1.
             layer->ShowBattleMessage(SkillDescription(c, skill, g_Info), {255, 255, 0}, false);
           }});
    }
  }
  cases.push_back({"story: prologue", [](TextFit& t) { t.game.Run(OpeningScene::scene()); }});
  cases.push_back({"story: ending", [](TextFit& t) { t.game.Run(EndingScene::scene()); }});
  return cases;
}

TEST(TextFit, EveryNoticePopupAndMessageFitsItsPlace) {
  int index = 0;
  for (const FitCase& c : Cases()) {
    // Many cases share a name, so the running number tells which one failed.
    SCOPED_TRACE(::testing::Message() << c.name << " #" << index++);
    // A new harness and store for each case keep gold, items and open popups from leaking into the
    // next.
    TextFit fit;
    c.open(fit);
    const std::vector<std::string> problems = fit.Problems();
    EXPECT_TRUE(problems.empty()) << Join(problems);
  }
}

}  // namespace
}  // namespace dd
