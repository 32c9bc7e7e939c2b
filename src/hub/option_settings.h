#pragma once

namespace dd {

class Info;
class KeyValueStore;

// The sound switch: turns the game's sound the other way, keeps it and makes it durable.
void ToggleSound(Info& info, KeyValueStore& store);

// The speed switch: ×1 → ×2 → ×3 → ×1, kept and made durable as the sound switch is.
void CycleGameSpeed(Info& info, KeyValueStore& store);

// Puts one character back at level 1 with every skill at level 1, in the record and the store.
// Gold, pub bonuses, hiring and equipment stay; nothing is paid back. A number outside the
// roster changes nothing.
void ResetCharacter(Info& info, KeyValueStore& store, int character);

}  // namespace dd
