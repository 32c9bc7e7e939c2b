#pragma once

namespace dd {

// The name shown for character 0..4 ("Kyle" .. "Elsa"); "" for any other number.
const char* CharacterName(int character);

// True for the five character numbers 0..4.
bool IsCharacter(int character);

}  // namespace dd
