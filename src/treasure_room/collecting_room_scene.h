#pragma once

#include <array>
#include <memory>

#include "platform/engine/engine.h"
#include "state/info.h"
#include "treasure_room/room_touches.h"

namespace dd {

// The treasure room: the collection's gauge, twelve slots with each found treasure and its
// count, and the name and effect of a found treasure when its slot is touched. Nothing changes
// here; the room only looks at the record and the store.
class CollectingRoomScene : public Layer {
 public:
  static constexpr int kPanelPictureTag = 22;

  // A scene of class "CollectingRoomScene"; a room whose set-up failed leaves it empty.
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<CollectingRoomScene> create();
  bool Init();
  void InitImages();

  void GoBack();
  void Start();
  void enterInven();

  bool TouchBegan(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  // Where a key's touch lands on this screen: its key table.
  KeyTarget KeyTargetFor(Key key) const override;

  // For the screen's tests.
  const RoomTouches& Touches() const { return touches_; }
  Sprite* Board() const { return board_; }
  Sprite* GaugeBar() const { return gaugeBar_; }
  Sprite* InfoPanel() const { return infoPanel_; }
  // treasure 1..12.
  Sprite* Slot(int treasure) const;
  // Null while the treasure is not found.
  AtlasLabel* CountLabel(int treasure) const;
  AtlasLabel* GoldLabel() const { return goldLabel_; }

 private:
  void BuildBoard();
  void BuildButtons();
  void BuildGauge();
  void BuildSlots();
  void BuildGold();
  void ShowTreasure(int treasure);
  // Treasure 1..12 as a cell of its sheet.
  static SpriteFrame TreasureFrame(int treasure);
  void Act(RoomButton button);

  RoomTouches touches_;
  Sprite* board_ = nullptr;
  Sprite* gaugeBar_ = nullptr;
  Sprite* infoPanel_ = nullptr;
  AtlasLabel* goldLabel_ = nullptr;
  std::array<Sprite*, kTreasureCount> slots_{};
  std::array<AtlasLabel*, kTreasureCount> countLabels_{};
};

}  // namespace dd
