#include "app/loading_layer.h"
#include "app/screen_keys.h"

namespace dd {
namespace {

// Anywhere but the banner starts the game; the middle of the screen is well clear of it.
const KeyRow<LoadingLayer> kTitleKeys[] = {
    {Key::kMain,
     [](const LoadingLayer&) -> KeyTarget {
       return Vec2{160, 240};
     }},
};

}  // namespace

KeyTarget TitleKeyTarget(const LoadingLayer& title, Key key) {
  return KeyTargetIn(kTitleKeys, title, key);
}

}  // namespace dd
