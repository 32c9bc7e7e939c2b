#pragma once

#include <memory>

#include "platform/engine/action_animate.h"
#include "platform/engine/sprite.h"

namespace dd {

// The frame animations of the battle, prepared once per run and replayed on fresh sprites.
enum class BattleAnim {
  kSwordSpark,
  kSlash1,  // the warrior's and the viking's hits
  kSlash2,  // the monster's claw
  kSlash3,  // the ninja's hits
  kDragonFire,
  kExplosion,
  kFireball,
  kThunderball,
  kIceball,
  kMeteor,
  kAura,
  kDizzy,
};
Animation BattleAnimation(BattleAnim anim);

// Plays the animation once on a new sprite and removes it at the end.
Sprite* PlayEffectOnce(Node* parent, BattleAnim anim, Vec2 position, int z);
// A sprite that plays the animation until it is removed.
std::shared_ptr<Sprite> LoopingEffect(BattleAnim anim);

// Screen blending for the slashes and the aura: source one, destination one.
constexpr BlendFunc kAdditiveBlend{BlendFactor::kOne, BlendFactor::kOne};

enum class NoticeWord { kHit, kCritical, kMiss };
// A word in its frame; it pops (0.5 and back in 0.2 s), stays 0.5 s and goes.
Sprite* ShowHitNotice(Node* parent, NoticeWord word, Vec2 position, float scale, int z);

enum class StatusWord { kPoisoned = 0, kFainted = 1, kBleeding = 2, kHealing = 3, kAttackDown = 4 };
// The status word swells to 4, settles at 2, then drifts up 50 and fades.
Sprite* ShowStatusNotice(Node* parent, StatusWord word, Vec2 position);

// A tick's value under its status word, in the large digits, fading over 2 s.
void ShowTickValue(Node* parent, int value, Vec2 position);

// Cells of "img_debuff_icon01(31x31).png".
enum class StatusIcon {
  kBleeding = 0,
  kPoison = 31,
  kHealing = 62,
  kFainting = 93,
  kHiding = 124,
  kAttackDown = 186
};
std::shared_ptr<Sprite> MakeStatusIcon(StatusIcon icon);

// The flash of an armed skill, grown from 0.1 to 1 while it fades.
void PlayFlash(Node* parent, Vec2 position, int z);

}  // namespace dd
