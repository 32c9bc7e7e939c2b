/*
 * Keeps a status icon with its turn counter on a holder node, and finds the height for status
 * words over a frame.
 */
#include "battle/status_display.h"

#include <string>

#include "platform/engine/atlas_label.h"

namespace dd {

void ShowStatusIcon(Node* holder, const StatusLook& look, int turns) {
  if (!holder) return;
  // Turns of 3, 2 and 1 rewrite the counter of the same icon; 0 takes the icon off.
  if (turns < 1) {
    holder->RemoveChildByTag(look.iconTag);
    return;
  }
  auto* shown = holder->GetChildByTag<Sprite>(look.iconTag);
  if (!shown) {
    auto sprite = MakeStatusIcon(look.icon);
    sprite->SetPosition(look.at);
    sprite->SetScale(look.scale);
    auto counter = AtlasLabel::Create("", "font_no_common.png", 16, 20, '/');
    counter->SetPosition(15, 0);
    // The last argument is the tag by which the counter is found again below.
    sprite->AddChild(std::move(counter), 1, 1);
    shown = holder->AddChild(std::move(sprite), 1, look.iconTag);
  }
  if (auto* counter = shown->GetChildByTag<AtlasLabel>(1))
    counter->SetString(std::to_string(turns));
}

Vec2 StatusWordAt(const Node* frame, float x) {
  if (!frame) return {x, 0};
  // Two thirds of the way up the frame: y 100 and height 300 give 300.
  return {x, frame->Position().y + frame->ContentSize().height / 1.5f};
}

}  // namespace dd
