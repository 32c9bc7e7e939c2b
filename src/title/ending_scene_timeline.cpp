/*
 * Holds the ending's script as a table of texts and times, from which EndingScene makes its labels
 * and works out how long it runs.
 */
#include "title/ending_scene_timeline.h"

namespace dd {

const StoryLine kEndingLines[] = {
    {"Finally, you defeat Red dragon.", 0.0f, 1.0f, kStoryFade},
    {"Now, world is safe", 2.6f, 1.0f, kStoryFade},
    {"But no one knows that you defeated Red dragon...likes no one knows how fox goes... ", 4.2f,
     2.0f, kStoryFade},
    {"But that's ok! You are the richest one in the world!", 7.4f, 2.0f, kStoryFade},
    {"BIG THANK YOU FOR PLAYING", 11.0f, 2.0f, kStoryFade},
    {"PLEASE WAIT FOR NEXT UPDATE...", 14.6f, 2.0f, kStoryFade},
};
// Counted here because the header declares the array without a size, so sizeof works only beside
// the definition.
const std::size_t kEndingLineCount = sizeof kEndingLines / sizeof kEndingLines[0];

}  // namespace dd
