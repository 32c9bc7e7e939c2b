#pragma once

#include <memory>
#include <vector>

#include "characters/player_stats.h"
#include "inventory/bag_actions.h"
#include "items/item_equipment.h"
#include "platform/engine/engine.h"
#include "screen/notice_box.h"
#include "screen/stage.h"

namespace dd {

// The inventory between runs: the active character's picture, stats and gold, the four worn
// slots and the bag of fifteen positions. A touched item opens its panel with equip or unequip,
// intensify and sell; the back button saves everything and goes to the hub.
class SceneInven : public Layer {
 public:
  // Tags the screen looks its nodes up by.
  static constexpr int kBagGridTag = 1;
  static constexpr int kBackgroundTag = 9;
  static constexpr int kBackButtonTag = 4;
  static constexpr int kBagHighlightTag = 99;    // on bagGrid
  static constexpr int kWornHighlightTag = 999;  // on board
  static constexpr int kNoticeTag = 0;           // on popupLayer
  // The back button's touch rectangle, in window points.
  static constexpr Rect kBackArea = kCornerBackArea;

  // A scene of class "SceneInven"; an inventory whose set-up failed leaves it empty.
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<SceneInven> create();
  bool Init();
  void InitData();
  void InitImages();
  // Repairs the bag flags and rebuilds every bag item and the active character's worn items.
  void ItemMake(int);
  void InvenMenuMake();
  void FontSet();

  void SelectInvenSlot(Node* button);
  void SetPlayerInfo();
  void SetPlayerInfoFirst();
  void SaveState();
  void GoBack();

  void Equip(Node* button);
  void Unequip(Node* button);
  void ItemSell(Node* button);
  void IntensificationNotice(Node* button);
  void Intensification(Node* button);
  void IntensificationCancel();
  // After an action the store could not keep.
  void RebuildFromStore();

  bool TouchBegan(Vec2 point) override;
  void TouchMoved(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  // Where a key's touch lands on this screen: its key table.
  KeyTarget KeyTargetFor(Key key) const override;
  void Update(float dt) override;

  // For the screen's tests and the headless runs.
  const std::vector<std::shared_ptr<ItemEquipment>>& ItemList() const { return itemList_; }
  ItemEquipment* ItemAt(int slot) const;
  const PlayerStats& StatsView() const { return statsView_; }
  bool PopupOpen() const { return popupOpen_; }
  Sprite* Board() const { return board_; }
  Layer* PopupLayer() const { return popupLayer_; }
  Sprite* BagGrid() const { return bagGrid_; }
  Node* BagPanel() const { return bagPanel_; }
  Node* WornPanel() const { return wornPanel_; }
  Node* StatsPanel() const { return statsPanel_; }
  AtlasLabel* MoneyLabel() const { return moneyLabel_; }
  // The touch button of a bag position tag (0..14) or worn slot (100..103); null otherwise.
  MenuItem* SlotButton(int tag) const;
  // The buttons of an open panel, from the top: equip or unequip, intensify, sell.
  std::vector<MenuItem*> PanelButtons(Node* panel) const;
  // The buttons of the open notice, left to right; empty without one.
  std::vector<MenuItem*> NoticeButtons() const;
  // The text of the open notice's message; empty without one.
  std::string NoticeMessage() const;

  // Where an item picture stands: inside bagGrid for a bag position, on board for a worn slot.
  static Vec2 SlotPlace(int slot);

 private:
  ItemRecords Records() const;
  int Character() const;
  void ClearSelection();
  void ShowPanel(Node* panel, const ItemEquipment& item, bool worn);
  void ShowStats();
  // The one notice of the screen (tag kNoticeTag), built or emptied: a message and a row of
  // buttons.
  Sprite* OpenNotice(const std::string& message, float textSize, const NoticeAnswers& answers);
  NoticeAnswer OkButton(int tag = kNoTag);
  void DropItem(const EquipmentRecord* record);
  // Hangs the item's picture on the node that shows its slot.
  void PutPicture(ItemEquipment& item);

  std::vector<std::shared_ptr<ItemEquipment>> itemList_;
  PlayerStats statsView_;
  bool popupOpen_ = false;
  bool backPressed_ = false;
  float touchStartY_ = 0;
  float gridStartY_ = 0;

  TexturePtr sheet_;
  Sprite* board_ = nullptr;
  Layer* popupLayer_ = nullptr;
  Sprite* bagGrid_ = nullptr;
  Node* bagPanel_ = nullptr;
  Node* wornPanel_ = nullptr;
  Node* statsPanel_ = nullptr;
  AtlasLabel* moneyLabel_ = nullptr;
  std::vector<MenuItem*> bagButtons_;
  std::vector<MenuItem*> wornButtons_;
};

}  // namespace dd
