#pragma once

#include <memory>
#include <optional>

#include "platform/engine/sprite.h"
#include "state/equipment_record.h"

namespace dd {

// A piece of equipment: its record and, once rebuilt for the inventory, its two pictures. The
// item itself is not drawn; frameSprite is its node on screen.
class ItemEquipment : public Sprite, public EquipmentRecord {
 public:
  static constexpr int kFrameTag = 100;

  // A new random item for g_Info's dungeon level and area, stored in the first free bag position
  // (see StoreNewItem). Seeds the generator from the clock first, so two items made within one
  // second come out the same. Has no pictures; on a level without equipment, or with no free
  // position, the item is empty or unsaved (slot 0).
  static std::shared_ptr<ItemEquipment> createItem();
  // The same item, made but not stored, for a caller that stores it within an action of its own.
  static std::optional<EquipmentRecord> MakeItem();

  // Bag record k (0..14) of the store, with its pictures cut from the sheet; anything else, or
  // an empty record, gives an empty item (slot 0, no pictures).
  static std::shared_ptr<ItemEquipment> createItem2(TexturePtr sheet, int k);
  // Worn slot j (100..103) of the active character (g_Info.selectedChar), the same way.
  static std::shared_ptr<ItemEquipment> createPlayerItem(TexturePtr sheet, int j);
  // A record as an item; pictures only when it is not empty.
  static std::shared_ptr<ItemEquipment> FromRecord(const EquipmentRecord& record, TexturePtr sheet);

  // The rarity frame (tag kFrameTag), carrying the item's picture at its centre. Null for an
  // item without pictures. The item keeps its own hold, so the picture outlives its removal from
  // the screen as long as the item does.
  std::shared_ptr<Sprite> frameSprite;
  Sprite* iconSprite = nullptr;  // owned by frameSprite
};

}  // namespace dd
