/*
 * Shows the title shared by a battle's start and its victory; the headline row is the caller's
 * choice. Everything hangs on the veil, so removing that one node takes the title along. The layer
 * must not be null.
 */
#include "battle/battle_title.h"

#include "battle/battle_layout.h"
#include "platform/engine/action_compose.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/sprite.h"

namespace dd {

Node* ShowBattleTitle(Node* layer, float headlineY, std::function<void()> done) {
  auto veil = Sprite::Create("img_whiteboard.png", {0, 0, 320, 480});
  veil->SetColor({0, 0, 0});
  veil->SetAnchorPoint({0, 0});
  veil->SetOpacity(100);
  Node* overlay = layer->AddChild(std::move(veil), 10, battle_layout::kOverlayTag);
  auto title = Sprite::Create("img_battle_title(186x114).png", {0, 0, 374, 158});
  auto headline = Sprite::Create("img_battle_title(186x114).png", {0, headlineY, 289, 88});
  // Half of 374 x 158, the middle of the title. As its child the headline also takes its scale,
  // ending at 0.7 x 0.7 = 0.49.
  headline->SetPosition(187, 79);
  headline->SetScale(0.7f);
  title->AddChild(std::move(headline));
  title->SetPosition(160, 300);
  title->SetScale(4);
  title->SetOpacity(125);
  Sprite* shown = overlay->AddChild(std::move(title), 5, battle_layout::kVictoryTitleTag);
  // The zero-length fade makes the title opaque once it has shrunk; `done` follows 1.5 s after the
  // start.
  shown->RunAction(Sequence::Create({
      ScaleTo::Create(0.5f, 0.7f),
      FadeTo::Create(0, 255),
      DelayTime::Create(1.0f),
      CallFuncN::Create([](Node* node) {
        node->SetBlendFunc({BlendFactor::kOne, BlendFactor::kOneMinusSrcColor});
      }),
      CallFunc::Create(std::move(done)),
  }));
  return overlay;
}

}  // namespace dd
