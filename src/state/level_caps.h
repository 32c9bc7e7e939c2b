#pragma once

namespace dd {

// The highest levels the shop sells: every table indexed by a level stops here.
constexpr int kMaxCharacterLevel = 30;
constexpr int kMaxSkillLevel = 10;

}  // namespace dd
