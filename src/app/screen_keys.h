#pragma once

#include "platform/engine/key_touch.h"

namespace dd {

class CollectingRoomScene;
class LoadingLayer;
class MapLayer;
class Node;
class RankScene;
class Scene;
class SceneInven;
class Shop;

// Where a key's touch lands on the running screen: the button it stands for in that screen's
// key table, or nothing when it stands for none there (the prologue and the ending have none).
KeyTarget ScreenKeyTarget(Scene& running, Key key);

// The key table of each screen.
KeyTarget TitleKeyTarget(const LoadingLayer& title, Key key);
KeyTarget HubKeyTarget(const RankScene& hub, Key key);
KeyTarget RunKeyTarget(const MapLayer& run, Key key);
KeyTarget InventoryKeyTarget(const SceneInven& inventory, Key key);
KeyTarget ShopKeyTarget(const Shop& shop, Key key);
KeyTarget RoomKeyTarget(const CollectingRoomScene& room, Key key);

// Every notice of the game answers with buttons cut from one sheet. Of the front-most notice
// under root: its yes or OK (the shop's Buy), and its no or cancel, or its OK when that is all
// it has.
KeyTarget NoticeYes(const Node& root);
KeyTarget NoticeNo(const Node& root);

// The sound key where no sound switch is on screen: the option's own setting, turned and saved
// as the switch does it, with the switch's click. Turning it off also silences the music and
// the loops already playing, which the switch never meets on the silent hub.
void SwitchSoundByKey();
// The speed key where no speed switch is on screen: the option's own setting, stepped and saved
// as the switch does it, with the switch's click. Neither key does anything while the option
// page is open and its switches do not take the key (the reset waits for its answer): the page
// would go on showing the old setting.
void StepSpeedByKey();

}  // namespace dd
