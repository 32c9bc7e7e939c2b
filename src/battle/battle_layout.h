#pragma once

#include "platform/engine/geometry.h"

namespace dd {

// Tags and places the battle's files share on the run screen.
namespace battle_layout {

// Children of the battle view.
constexpr int kBattleButtonTag = 0;
constexpr int kChanceButtonTag = 2;
constexpr int kSkillMenuTag = 3;
constexpr int kMessageTag = 5;
// The black overlay of the battle and victory titles, on the layer.
constexpr int kOverlayTag = 1;
constexpr int kVictoryTitleTag = 4;
// The reel backing on the stage.
constexpr int kReelBackingTag = 8;
// Children of the hero frame.
constexpr int kAuraTag = 0;
constexpr int kHealIconTag = 21;
constexpr int kHideIconTag = 22;
constexpr int kHeroNoticeTag = 23;
// Children of the monster frame.
constexpr int kMonsterTag = 1;
constexpr int kHpBarTag = 2;
constexpr int kNoticeTag = 3;
constexpr int kIconHolderTag = 4;
constexpr int kDizzyTag = 5;
// Children of the icon holder.
constexpr int kBleedIconTag = 1;
constexpr int kPoisonIconTag = 2;
constexpr int kFaintIconTag = 3;
constexpr int kAtkDownIconTag = 4;

// An action tag on the battle view.
constexpr int kMeteorShakeTag = 41;

constexpr Vec2 kHeroHome{200, 370};
constexpr Vec2 kMonsterHome{300, 370};
constexpr Vec2 kMeleeSpot{350, 360};
// Where the mage stands to cast her balls, and to call down her meteors.
constexpr Vec2 kMageCastSpot{230, 370};
constexpr Vec2 kMeteoSpot{230, 360};
constexpr Vec2 kMessageAt{26, 15};

}  // namespace battle_layout

}  // namespace dd
