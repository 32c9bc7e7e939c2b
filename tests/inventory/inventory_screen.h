#pragma once

// The inventory on the headless director with a real settings file, and the few moves a player
// makes on it: touch a slot, press a panel or notice button, the back button, a drag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/scene_inven.h"
#include "platform/engine/engine.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"
#include "state/equipment_record.h"
#include "state/info.h"
#include "support/game_fixture.h"

namespace dd::test {

inline EquipmentRecord Helmet(int def, int state = 0) {
  EquipmentRecord item;
  item.type = 0;
  item.type02 = 2;
  item.state = state;
  item.initName = 10;
  item.itemName02 = "Iron";
  item.itemName03 = "Armet";
  item.itemOption00 = "DEF: +" + std::to_string(def);
  item.def = def;
  item.intensification = item.intensificationMax = 3;
  return item;
}

class InventoryScreenTest : public ::testing::Test {
 protected:
  InventoryScreenTest() {
    g_Info.soundOn = true;
    g_Info.selectedChar = 0;
    g_Info.level[0] = 3;
    g_Info.money = 1000;
    store().SetInt(keys::CharacterLv(0), 3);  // an initialised game, for the hub we go back to
  }

  KeyValueStore& store() { return *game.store; }

  void PutInBag(int position, EquipmentRecord item, bool flag = true) {
    item.slot = position;
    WriteBagRecord(store(), position - kFirstBagPosition, item);
    store().SetBool(BagFlagKey(position), flag);
  }
  void Wear(int kind, EquipmentRecord item, int character = 0) {
    item.slot = kWornSlotBase + kind;
    WriteWornRecord(store(), kind, character, item);
  }

  SceneInven* Open() {
    Scene* scene = game.Run(SceneInven::scene());
    for (const auto& child : scene->Children()) {
      if (auto* layer = dynamic_cast<SceneInven*>(child.get())) return inven = layer;
    }
    return inven = nullptr;
  }

  static Vec2 WindowPoint(const Node* node) {
    const Size size = node->ContentSize();
    return node->ConvertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
  }
  void Tap(const Node* node) { game.engine->Tap(WindowPoint(node)); }
  void TapSlot(int tag) { Tap(inven->SlotButton(tag)); }
  // Panel buttons from the top: equip or unequip, intensify, sell.
  void TapPanel(Node* panel, std::size_t index) {
    const std::vector<MenuItem*> buttons = inven->PanelButtons(panel);
    ASSERT_LT(index, buttons.size());
    Tap(buttons[index]);
  }
  void TapNotice(std::size_t index) {
    const std::vector<MenuItem*> buttons = inven->NoticeButtons();
    ASSERT_LT(index, buttons.size());
    Tap(buttons[index]);
  }

  static void ExpectAt(const Node* node, float x, float y) {
    EXPECT_FLOAT_EQ(node->Position().x, x);
    EXPECT_FLOAT_EQ(node->Position().y, y);
  }

  // The texts of the labels directly on a node, in the order they were added.
  static std::vector<std::string> Texts(const Node* node) {
    std::vector<std::string> texts;
    for (const auto& child : node->Children()) {
      if (auto* label = dynamic_cast<Label*>(child.get())) texts.push_back(label->String());
    }
    return texts;
  }
  static bool Shows(const Node* node, const std::string& text) {
    for (const std::string& t : Texts(node)) {
      if (t == text) return true;
    }
    return false;
  }

  dd::testing::GameHarness game;
  SceneInven* inven = nullptr;
};

}  // namespace dd::test
