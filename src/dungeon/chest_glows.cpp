/*
 * Hangs two glow sprites, turning opposite ways, on a holder and plays the flash sound; a null
 * holder gets neither.
 */
#include "dungeon/chest_glows.h"

#include "state/game_sound.h"

namespace dd {

void AddChestGlows(Node* holder, Vec2 at) {
  if (!holder) return;
  // Gives source + destination * (1 - source), which brightens what lies behind without passing
  // full white.
  const BlendFunc light{BlendFactor::kOne, BlendFactor::kOneMinusSrcColor};
  const struct {
    const char* file;
    float turn;
  } glows[] = {{"Eff_Flash_01(512x512).png", 180}, {"Eff_Flash_02(512x512).png", -180}};
  for (const auto& glow : glows) {
    auto sprite = Sprite::Create(glow.file);
    sprite->SetPosition(at);
    sprite->SetBlendFunc(light);
    sprite->RunAction(RepeatForever::Create(RotateBy::Create(3, glow.turn)));
    holder->AddChild(std::move(sprite), 0);
  }
  PlayEffect("es_flash.wav");
}

}  // namespace dd
