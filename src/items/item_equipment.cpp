/*
 * Makes equipment items along two paths that meet in an EquipmentRecord: a new one is drawn for
 * the current dungeon level and area and then stored, a saved one is rebuilt from the store and
 * given its pictures. Both read Platform() and g_Info at the moment of the call, so those must be
 * set up first. A missing store or generator gives an empty item or nullopt, and the functions
 * that return a shared_ptr do not return null.
 */
#include "items/item_equipment.h"

#include "items/item_generator.h"
#include "items/item_pictures.h"
#include "items/item_rebuild.h"
#include "items/item_storage.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "state/info.h"

namespace dd {
namespace {

Rect CellRect(ItemCell cell) {
  return {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(kItemCell),
          static_cast<float>(kItemCell)};
}

}  // namespace

std::optional<EquipmentRecord> ItemEquipment::MakeItem() {
  Services& platform = Platform();
  if (!platform.rng) {
    LogError("no generator: no item made");
    return std::nullopt;
  }
  // Without a clock the generator carries on from the state it is in.
  if (platform.clock) platform.rng->Seed(static_cast<long>(platform.clock->NowSeconds()));
  std::optional<EquipmentRecord> made =
      GenerateItem(g_Info.dungeonLv, g_Info.dungeonArea, *platform.rng);
  if (!made) {
    LogWarning("dungeon level " + std::to_string(g_Info.dungeonLv) + " makes no equipment");
  }
  return made;
}

std::shared_ptr<ItemEquipment> ItemEquipment::createItem() {
  auto item = std::make_shared<ItemEquipment>();
  // Checked before MakeItem, so a missing store neither reseeds the generator nor uses up draws.
  if (!Platform().store) {
    LogError("no store: no item made");
    return item;
  }
  std::optional<EquipmentRecord> made = MakeItem();
  if (!made) return item;
  // Must come before the copy below, because it writes the slot into *made. If the bag is full the
  // slot is 0, but the item still carries its drawn stats.
  StoreNewItem(*Platform().store, *made);
  static_cast<EquipmentRecord&>(*item) = *made;
  return item;
}

std::shared_ptr<ItemEquipment> ItemEquipment::FromRecord(const EquipmentRecord& record,
                                                         TexturePtr sheet) {
  auto item = std::make_shared<ItemEquipment>();
  static_cast<EquipmentRecord&>(*item) = record;
  if (record.slot == 0) return item;
  item->frameSprite = Sprite::CreateWithTexture(sheet, CellRect(FrameCell(record.state)));
  item->frameSprite->SetTag(kFrameTag);
  auto icon =
      Sprite::CreateWithTexture(std::move(sheet), CellRect(IconCell(record.type, record.type02)));
  // Frame and icon are both cut as 74 × 74 cells, so half the icon's own size, 37, is also the
  // middle of the frame.
  const Size own = icon->ContentSize();
  icon->SetPosition(own.width / 2, own.height / 2);
  item->iconSprite = item->frameSprite->AddChild(std::move(icon));
  return item;
}

std::shared_ptr<ItemEquipment> ItemEquipment::createItem2(TexturePtr sheet, int k) {
  if (!Platform().store) return std::make_shared<ItemEquipment>();
  return FromRecord(RebuildBagItem(*Platform().store, k), std::move(sheet));
}

std::shared_ptr<ItemEquipment> ItemEquipment::createPlayerItem(TexturePtr sheet, int j) {
  if (!Platform().store) return std::make_shared<ItemEquipment>();
  return FromRecord(RebuildWornItem(*Platform().store, j, g_Info.selectedChar), std::move(sheet));
}

}  // namespace dd
