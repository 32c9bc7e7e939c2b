/*
 * Holds the prologue's script and the arithmetic that turns any story table into a running time.
 * Both story scenes use StoryLength to decide when to leave, so their length follows from their
 * tables.
 */
#include "title/opening_scene_timeline.h"

#include <algorithm>

namespace dd {

const StoryLine kPrologueLines[] = {
    {"Onece upon a time, there had been a long lasting war between mankind and Dragons.", 0.0f,
     1.0f, kStoryFade},
    {"The survived dragons in the war lived in place where was no humans", 2.6f, 1.0f, kStoryFade},
    {"One of the most cunning Red dragon thought human greedy is the most weakness of them", 5.2f,
     2.0f, kStoryFade},
    {"The Vest treasures have been gathered by the dragon is placed in the deepest dungeon..", 8.8f,
     2.0f, kStoryFade},
    {"and kill people who wanted to get that treasure with avarice", 12.4f, 1.0f, kStoryFade},
    {"Red dragon thought the time of their reign is coming again soon.", 15.0f, 1.0f, kStoryFade},
    {"But that thought was no last long... Because you are coming into that dungeon.", 17.2f, 2.0f,
     2.0f},
};
const std::size_t kPrologueLineCount = sizeof kPrologueLines / sizeof kPrologueLines[0];

// The prologue's first line ends at 0.0 + 0.8 + 1.0 + 0.8 = 2.6 seconds, just when the second
// stops waiting.
float StoryLineEnd(const StoryLine& line) {
  return line.wait + kStoryFadeIn + line.stay + line.fadeOut;
}

// Takes the latest end rather than the last entry's, so the table's order does not matter. The
// prologue gives 17.2 + 0.8 + 2.0 + 2.0 = 22.0 seconds; an empty table gives 0.
float StoryLength(const StoryLine* lines, std::size_t count) {
  float end = 0.0f;
  for (std::size_t i = 0; i < count; ++i) end = std::max(end, StoryLineEnd(lines[i]));
  return end;
}

}  // namespace dd
