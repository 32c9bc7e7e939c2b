/*
 * Gives EndingScene the ending's script and the length of its closing fade.
 */
#pragma once

#include <cstddef>

#include "title/opening_scene_timeline.h"

namespace dd {

extern const StoryLine kEndingLines[];
extern const std::size_t kEndingLineCount;

constexpr float kEndingFadeToHub = 0.1f;

}  // namespace dd
