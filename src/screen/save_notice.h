#pragma once

#include <string>

#include "platform/engine/geometry.h"

namespace dd {

class Director;
class KeyValueStore;
class Scene;

// The notice of a save that failed, for any screen: the game's notice box with its message and an
// OK button that closes it, over everything else on the scene.
void ShowSaveNotice(Scene& scene, Size designSize, const std::string& text);

// After every frame: a spell of failed saves that no screen has explained yet is told once, on
// whatever screen is running.
void WatchForFailedSaves(Director& director, KeyValueStore& store);

// The tag of the notice on its scene, for tests.
constexpr int kSaveNoticeTag = 0x5a7e;

}  // namespace dd
