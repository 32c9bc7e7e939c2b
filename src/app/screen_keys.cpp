/*
 * Turns a game key into the place to touch on the running screen, and handles the sound and speed
 * keys where no button takes them. ScreenKeyTarget() recognises the screen by the layer found
 * among the scene's children and asks that screen's key table. The two switch functions change the
 * shared settings directly, after checking that the hub's option page is closed.
 */
#include "app/screen_keys.h"

#include "app/loading_layer.h"
#include "dungeon/map_layer.h"
#include "hub/rank_scene.h"
#include "hub/sound_switch.h"
#include "inventory/scene_inven.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/services.h"
#include "shop/shop.h"
#include "state/game_sound.h"
#include "state/info.h"
#include "treasure_room/collecting_room_scene.h"

namespace dd {
namespace {

constexpr const char* kAnswerSheet = "img_btn_shop01(68x46).png";
// The columns of the answer sheet.
constexpr float kBuyCell = 0;
constexpr float kYesCell = 68;
// The columns lie 68 apart, so the third starts at 2 × 68 = 136.
constexpr float kNoCell = 136;

// Looks at direct children only and returns the first match. The scene still owns the layer, so
// the pointer must not be kept beyond it.
template <class Screen>
const Screen* LayerOf(const Scene& scene) {
  for (const auto& child : scene.Children()) {
    if (auto* layer = dynamic_cast<const Screen*>(child.get())) return layer;
  }
  return nullptr;
}

}  // namespace

KeyTarget NoticeYes(const Node& root) {
  return FrontSheetButton(root, kAnswerSheet, {kYesCell, kBuyCell});
}

KeyTarget NoticeNo(const Node& root) {
  return FrontSheetButton(root, kAnswerSheet, {kNoCell, kYesCell});
}

KeyTarget ScreenKeyTarget(Scene& running, Key key) {
  if (auto* title = LayerOf<LoadingLayer>(running)) return TitleKeyTarget(*title, key);
  if (auto* hub = LayerOf<RankScene>(running)) return HubKeyTarget(*hub, key);
  if (auto* run = LayerOf<MapLayer>(running)) return RunKeyTarget(*run, key);
  if (auto* inventory = LayerOf<SceneInven>(running)) return InventoryKeyTarget(*inventory, key);
  if (auto* shop = LayerOf<Shop>(running)) return ShopKeyTarget(*shop, key);
  if (auto* room = LayerOf<CollectingRoomScene>(running)) return RoomKeyTarget(*room, key);
  return std::nullopt;
}

namespace {

// False when there is no director, no running scene or no hub in it, so the keys keep working on
// the other screens.
bool OptionPageOpen() {
  Director* director = Platform().director;
  Scene* running = director ? director->RunningScene() : nullptr;
  const RankScene* hub = running ? LayerOf<RankScene>(*running) : nullptr;
  return hub && hub->OptionPicture();
}

}  // namespace

void SwitchSoundByKey() {
  if (OptionPageOpen()) return;
  FlipSoundWithClick();
  // Read after the flip: on becomes off and silences what is playing, while off becomes on and
  // stops nothing.
  if (!g_Info.soundOn) {
    StopMusic();
    StopAllEffects();
  }
}

void StepSpeedByKey() {
  if (OptionPageOpen()) return;
  StepGameSpeedWithClick();
}

}  // namespace dd
