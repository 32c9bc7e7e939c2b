#include "dungeon/chest_glows.h"
#include "dungeon/map_layer.h"
#include "dungeon/run_end_boss_chest.h"
#include "dungeon/run_end_rules.h"
#include "dungeon/run_end_save.h"
#include "dungeon/run_pictures.h"
#include "dungeon/walk_services.h"
#include "items/item_equipment.h"
#include "items/item_pictures.h"
#include "platform/key_value_store.h"
#include "platform/services.h"

namespace dd {

namespace {

// Opacity belongs to each node alone, so everything in the chest, down to the picture inside the
// item's frame, fades out with it.
void FadeOutWithContents(Node* node) {
  node->RunAction(Sequence::Create({DelayTime::Create(1), FadeOut::Create(0.8f)}));
  for (const NodePtr& inside : node->Children()) FadeOutWithContents(inside.get());
}

}  // namespace

void MapLayer::GetChestOpen(Node* chest) {
  if (!resultPanel) return;
  auto open = Sprite::Create("img_treasure_open_illu.png");
  open->SetAnchorPoint({0, 0});
  open->SetPosition(-125, 430);
  Sprite* opened = resultPanel->AddChild(std::move(open), 100, 0);
  if (chest) chest->RemoveFromParent();

  if (run.dungeonLevel == kTreasureChestLevel) {
    const int treasure = bossChest.treasure;
    const Vec2 at{110, 130};
    auto picture =
        Sprite::Create(TreasurePicture(treasure).file, CellRect(TreasurePicture(treasure)));
    picture->SetPosition(at);
    opened->AddChild(std::move(picture), 1);
    AddChestGlows(opened, at);
  } else {
    // The piece was stored in the bag with the win; the chest only shows it.
    const Vec2 at{112, 125};
    auto shown = ItemEquipment::FromRecord(bossChest.item.value_or(EquipmentRecord{}),
                                           LoadTexture(kItemSheet));
    if (shown->frameSprite) {
      shown->frameSprite->SetPosition(at);
      opened->AddChild(shown->frameSprite, 1);
    }
    AddChestGlows(opened, at);
  }

  FadeOutWithContents(opened);
  run.resultShown = true;
}

}  // namespace dd
