#pragma once

#include "battle/battle_effects.h"
#include "battle/battle_layout.h"
#include "platform/engine/node.h"

namespace dd {

// How a lasting effect shows: its counter icon (tag, cell and place on its holder) and its word.
struct StatusLook {
  int iconTag;
  StatusIcon icon;
  Vec2 at;
  StatusWord word;
  float scale = 1;
};

// On the monster frame's icon holder.
inline constexpr StatusLook kBleedLook{
    battle_layout::kBleedIconTag, StatusIcon::kBleeding, {0, -31}, StatusWord::kBleeding};
inline constexpr StatusLook kPoisonLook{
    battle_layout::kPoisonIconTag, StatusIcon::kPoison, {31, -31}, StatusWord::kPoisoned};
inline constexpr StatusLook kFaintLook{
    battle_layout::kFaintIconTag, StatusIcon::kFainting, {93, -31}, StatusWord::kFainted};
inline constexpr StatusLook kAtkDownLook{
    battle_layout::kAtkDownIconTag, StatusIcon::kAttackDown, {124, -31}, StatusWord::kAttackDown};
// On the hero frame, smaller. Hiding has no word of its own; its word is never shown.
inline constexpr StatusLook kHealLook{
    battle_layout::kHealIconTag, StatusIcon::kHealing, {-62, -31}, StatusWord::kHealing, 0.75f};
inline constexpr StatusLook kHideLook{
    battle_layout::kHideIconTag, StatusIcon::kHiding, {-124, -31}, StatusWord::kHealing, 0.75f};

// The icon with its turns written on it; it goes when no turn is left.
void ShowStatusIcon(Node* holder, const StatusLook& look, int turns);

// Where a status word over a frame shows on the battle view (x 350 for the monster).
Vec2 StatusWordAt(const Node* frame, float x = 350);

}  // namespace dd
