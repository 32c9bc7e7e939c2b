#pragma once

#include <cstddef>

namespace dd {

// One line of a story scene: it waits `wait` seconds from the scene's start, fades in, stays and
// fades out. All lines share one place on screen, so their runs follow one another.
struct StoryLine {
  const char* text;
  float wait;
  float stay;
  float fadeOut;
};

constexpr float kStoryFadeIn = 0.8f;
constexpr float kStoryFade = 0.8f;

// When a line has faded out, counted from the scene's start.
float StoryLineEnd(const StoryLine& line);
// When the last line of a timeline has faded out: the moment the scene leaves.
float StoryLength(const StoryLine* lines, std::size_t count);

// The prologue's lines, and the timing of its three pictures: the first stays until it fades out,
// the second fades in, stays and fades out, and the third fades in and stays.
extern const StoryLine kPrologueLines[];
extern const std::size_t kPrologueLineCount;

constexpr float kProloguePicture1Stay = 5.0f;
constexpr float kProloguePicture2Stay = 10.0f;
constexpr float kPrologueFadeToHub = 0.8f;

}  // namespace dd
