/*
 * Sends touch phases through the director and checks which layer or menu button reacts. Layers and
 * button call-backs write to one shared log, so comparing the whole log shows who was called, in
 * what order, and that nobody else was. A button under the finger claims the press ahead of the
 * layers, a higher z goes before a lower one, and whoever claims the press gets the rest of that
 * touch. The last test is about layout alone and sends no touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/layer.h"
#include "platform/engine/menu.h"
#include "platform/engine/scene.h"
#include "support/scene_test.h"

namespace dd {
namespace {

// Writes every phase it sees into a shared log.
class LoggingLayer : public Layer {
 public:
  // The log is borrowed, so it must exist for as long as the layer can get touches. With claims
  // false the layer still logs the press but leaves it to the next one behind.
  LoggingLayer(std::vector<std::string>* log, std::string name, bool claims = true)
      : log_(log), name_(std::move(name)), claims_(claims) {
    SetTouchEnabled(true);
  }
  bool TouchBegan(Vec2) override {
    log_->push_back(name_ + " began");
    return claims_;
  }
  void TouchMoved(Vec2) override { log_->push_back(name_ + " moved"); }
  void TouchEnded(Vec2) override { log_->push_back(name_ + " ended"); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
  bool claims_;
};

class TouchTest : public testing::SceneTest {
 protected:
  // A menu at (100, 100) with one 40 × 20 button centred on it.
  Menu* AddMenu(Node* parent, const std::string& name, int z = 0) {
    // The name is captured by value because the call-back runs after AddMenu has returned.
    auto item = MenuItem::Create("btn(40x20).png", "btn_on(40x20).png",
                                 [this, name](Node*) { log_.push_back(name + " fired"); });
    // With the menu at (100, 100) the button covers x from 80 to 120 and y from 90 to 110.
    Menu* menu = parent->AddChild(Menu::Create({item}), z);
    menu->SetPosition(100, 100);
    return menu;
  }
  // Sends a single phase, so a test can look at the state between press and release.
  void Touch(TouchPhase phase, Vec2 p) { h_.director.Touch(phase, p); }

  std::vector<std::string> log_;
};

TEST_F(TouchTest, FrontMostLayerThatClaimsGetsTheWholeTouch) {
  scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "back"), 0);
  scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "front"), 1);
  // Asked first because of its z of 2; once it declines, "front" claims and "back" is never asked.
  scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "frontmost-declines", false), 2);
  Touch(TouchPhase::kBegan, {5, 5});
  Touch(TouchPhase::kMoved, {6, 6});
  Touch(TouchPhase::kEnded, {6, 6});
  EXPECT_EQ(log_, (std::vector<std::string>{"frontmost-declines began", "front began",
                                            "front moved", "front ended"}));
}

TEST_F(TouchTest, LayerWithTouchesOffGetsNothingAndLosesTheEndWhenTurnedOffMidTouch) {
  auto* off = scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "off"), 1);
  off->SetTouchEnabled(false);
  auto* on = scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "on"), 0);
  Touch(TouchPhase::kBegan, {5, 5});
  // A layer switched off while it holds a touch is not told of the release, so it cannot count on
  // TouchEnded to clear a pressed state.
  on->SetTouchEnabled(false);
  Touch(TouchPhase::kEnded, {5, 5});
  EXPECT_EQ(log_, (std::vector<std::string>{"on began"}));
}

TEST_F(TouchTest, MenuClaimsBeforeLayersEvenWhenTheLayerIsInFront) {
  scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "layer"), 5);
  AddMenu(scene_.get(), "menu", 0);
  h_.Tap({100, 100});
  EXPECT_EQ(log_, (std::vector<std::string>{"menu fired"}));
  // Off the button the layer gets it.
  h_.Tap({200, 200});
  EXPECT_EQ(log_, (std::vector<std::string>{"menu fired", "layer began", "layer ended"}));
}

TEST_F(TouchTest, MenuInsideALayerWorksWhileThatLayerTakesNoTouches) {
  auto* layer = scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "layer"));
  layer->SetTouchEnabled(false);
  AddMenu(layer, "menu");
  // 10 to the right of the centre and 5 below it, still on the button. The layer's own switch does
  // not reach the menu inside it.
  h_.Tap({110, 95});
  EXPECT_EQ(log_, (std::vector<std::string>{"menu fired"}));
}

TEST_F(TouchTest, FrontMostMenuWinsWhereButtonsOverlap) {
  AddMenu(scene_.get(), "low", 1);
  AddMenu(scene_.get(), "high", 2);
  // Added last but with the lowest z, so picking the newest menu instead of the front one would
  // fail here.
  AddMenu(scene_.get(), "later-but-lower", 0);
  h_.Tap({100, 100});
  EXPECT_EQ(log_, (std::vector<std::string>{"high fired"}));
}

TEST_F(TouchTest, HiddenOrDisabledMenuTakesNothing) {
  struct Case {
    const char* name;
    bool hideParent, hideMenu, menuOff, itemOff;
  };
  // Each row turns off just one thing, so each is shown to be enough by itself.
  const Case cases[] = {{"hidden ancestor", true, false, false, false},
                        {"hidden menu", false, true, false, false},
                        {"menu touches off", false, false, true, false},
                        {"item disabled", false, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    Node* holder = scene_->AddChild(Node::Create());
    Menu* menu = AddMenu(holder, "menu");
    holder->SetVisible(!c.hideParent);
    menu->SetVisible(!c.hideMenu);
    menu->SetTouchEnabled(!c.menuOff);
    static_cast<MenuItem*>(menu->Children()[0].get())->SetEnabled(!c.itemOff);
    h_.Tap({100, 100});
    EXPECT_TRUE(log_.empty());
    // Takes the menu away with its holder, or the next row would find this one still at the same
    // spot.
    holder->RemoveFromParent();
  }
}

TEST_F(TouchTest, MenuShowsPressedLookWhileHeldAndFiresOnlyOnReleaseOverTheItem) {
  Menu* menu = AddMenu(scene_.get(), "menu");
  auto* item = static_cast<MenuItem*>(menu->Children()[0].get());
  Touch(TouchPhase::kBegan, {100, 100});
  EXPECT_TRUE(item->Selected());
  EXPECT_TRUE(item->SelectedImage()->Visible());
  EXPECT_FALSE(item->NormalImage()->Visible());
  Touch(TouchPhase::kMoved, {200, 200});
  // The pressed look goes as soon as the finger slides off, and the release out there fires
  // nothing.
  EXPECT_FALSE(item->Selected());
  EXPECT_TRUE(item->NormalImage()->Visible());
  Touch(TouchPhase::kEnded, {200, 200});
  EXPECT_TRUE(log_.empty());
  // Sliding back on before the release still counts.
  Touch(TouchPhase::kBegan, {100, 100});
  Touch(TouchPhase::kMoved, {300, 300});
  // The item keeps the touch while the finger is away from it, so coming back selects it again.
  Touch(TouchPhase::kMoved, {101, 101});
  Touch(TouchPhase::kEnded, {101, 101});
  EXPECT_EQ(log_, (std::vector<std::string>{"menu fired"}));
}

// The screens act on their buttons in TouchEnded only: a touch the system takes away must still
// reach it, or a pressed button would stay held. A menu's button, though, never fires for it.
TEST_F(TouchTest, ACancelledTouchEndsALayersTouchButFiresNoMenuButton) {
  scene_->AddChild(std::make_shared<LoggingLayer>(&log_, "layer"), 0);
  Menu* menu = AddMenu(scene_.get(), "menu");
  auto* item = static_cast<MenuItem*>(menu->Children()[0].get());
  Touch(TouchPhase::kBegan, {200, 200});
  Touch(TouchPhase::kCancelled, {200, 200});
  // This press is on the button, so the menu has it: the cancel takes back the pressed look and
  // adds nothing to the log.
  Touch(TouchPhase::kBegan, {100, 100});
  Touch(TouchPhase::kCancelled, {100, 100});
  EXPECT_FALSE(item->Selected());
  EXPECT_EQ(log_, (std::vector<std::string>{"layer began", "layer ended"}));
}

TEST_F(TouchTest, MenuCallbackMayRemoveItsOwnMenu) {
  ReleaseDeferredNodes();
  std::weak_ptr<Node> watch;
  // Removing the menu takes away the item whose call-back is running. The item must outlive the
  // call, since the next line still uses what the call-back captured.
  auto item = MenuItem::Create("btn(40x20).png", "", [&](Node* sender) {
    sender->Parent()->RemoveFromParent();
    log_.push_back("removed");
  });
  Menu* menu = scene_->AddChild(Menu::Create({item}));
  watch = menu->shared_from_this();
  // Gives up the test's own hold on the item, which would otherwise keep it alive and hide the
  // case being tested.
  item.reset();
  h_.director.Touch(TouchPhase::kBegan, {0, 0});
  h_.director.Touch(TouchPhase::kEnded, {0, 0});
  EXPECT_EQ(log_, (std::vector<std::string>{"removed"}));
  // The menu is gone once the release has been handled, without a frame having to pass.
  EXPECT_TRUE(watch.expired());
}

TEST_F(TouchTest, AlignedItemsAreCentredOnTheMenu) {
  auto a = MenuItem::Create("a(68x46).png", "", nullptr);
  auto b = MenuItem::Create("b(68x46).png", "", nullptr);
  auto menu = Menu::Create({a, b});
  menu->AlignItemsHorizontallyWithPadding(2);
  // Two widths of 68 and a gap of 2 make 138, so the row starts at -69 and the first centre is -69
  // + 34 = -35.
  EXPECT_FLOAT_EQ(a->Position().x, -35);
  EXPECT_FLOAT_EQ(b->Position().x, 35);
  EXPECT_FLOAT_EQ(a->Position().y, 0);
  menu->AlignItemsVerticallyWithPadding(2);
  // Here the height is 46 + 2 + 46 = 94, so the first item is on top at 47 - 23 = 24.
  EXPECT_FLOAT_EQ(a->Position().y, 24);
  EXPECT_FLOAT_EQ(b->Position().y, -24);
  // Aligning vertically also puts x back to 0, clearing the 35 left by the horizontal pass.
  EXPECT_FLOAT_EQ(b->Position().x, 0);
}

}  // namespace
}  // namespace dd
