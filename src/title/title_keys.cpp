#include "title/loading_layer.h"

#include "platform/engine/key_touch.h"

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

KeyTarget LoadingLayer::KeyTargetFor(Key key) const {
  return KeyTargetIn(kTitleKeys, *this, key);
}

}  // namespace dd
