/*
 * Checks character numbers and names them, so that a number out of range never indexes the name
 * table.
 */
#include "characters/roster.h"

#include "state/info.h"

namespace dd {

bool IsCharacter(int character) {
  return character >= 0 && character < kCharacterCount;
}

const char* CharacterName(int character) {
  static const char* const kNames[kCharacterCount] = {"Kyle", "Ren", "San", "Lina", "Elsa"};
  return IsCharacter(character) ? kNames[character] : "";
}

}  // namespace dd
