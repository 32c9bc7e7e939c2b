#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/director.h"
#include "platform/engine/geometry.h"
#include "platform/engine/key.h"

namespace dd {

class Node;

class Scene;

// One row of a screen's key table: the key, and where the button it stands for is right now.
// A table is read top to bottom; the first row of the key that finds its button wins.
template <class Screen>
struct KeyRow {
  Key key;
  KeyTarget (*where)(const Screen& screen);
};

template <class Screen, std::size_t N>
KeyTarget KeyTargetIn(const KeyRow<Screen> (&table)[N], const Screen& screen, Key key) {
  for (const KeyRow<Screen>& row : table) {
    if (row.key != key) continue;
    if (KeyTarget target = row.where(screen)) return target;
  }
  return std::nullopt;
}

// Where a key's touch lands on the running screen: the button it stands for in the key table of
// the screen's layer, or nothing when it stands for none there.
KeyTarget ScreenKeyTarget(const Scene& running, Key key);

// The middle of a window rectangle.
inline Vec2 CentreOf(Rect rect) {
  return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

// The middle of a node's picture in design points, while it and every node above it is shown;
// nothing for a null or hidden node.
KeyTarget ShownCentre(const Node* node);

// The buttons of the front-most shown menu, under root, whose items are cells of the sheet: the
// item whose normal look is the first of the given cell columns the menu has. Menus whose
// touches are off, and disabled items, are passed over.
KeyTarget FrontSheetButton(const Node& root, const std::string& sheet,
                           std::initializer_list<float> cellXs);

// Plays keys as the single touch: the press begins it on the key's button and the release ends
// it there, so the button looks, sounds and acts exactly as under a finger.
class KeyTouches {
 public:
  // False, and nothing is touched, when the target is empty or a key is already held.
  bool Press(Director& director, Key key, KeyTarget target);
  // Ends the touch of that key; another key's release does nothing.
  void Release(Director& director, Key key);
  // The system took the touch away (the game went to the background).
  void Cancel(Director& director);
  bool Down() const { return held_.has_value(); }

 private:
  std::optional<Key> held_;
  Vec2 point_;
};

}  // namespace dd
