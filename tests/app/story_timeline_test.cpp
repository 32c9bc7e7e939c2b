/*
 * Pins the timing and wording of the prologue and the ending: the total lengths, the number of
 * lines, how one line's end is worked out, and the exact texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ending_scene_timeline.h"
#include "app/opening_scene_timeline.h"

namespace dd {
namespace {

TEST(StoryTimeline, PrologueLastsTwentyTwoSecondsAndEndingEighteenPointTwo) {
  EXPECT_FLOAT_EQ(StoryLength(kPrologueLines, kPrologueLineCount), 22.0f);
  EXPECT_FLOAT_EQ(StoryLength(kEndingLines, kEndingLineCount), 18.2f);
  EXPECT_EQ(kPrologueLineCount, 7u);
  EXPECT_EQ(kEndingLineCount, 6u);
}

TEST(StoryTimeline, ALineRunsWaitFadeInStayFadeOut) {
  // The three times given add up to 4.4, yet the line ends at 5.2, so StoryLineEnd counts 0.8 more
  // than their plain sum.
  const StoryLine line{"x", 2.6f, 1.0f, 0.8f};
  EXPECT_FLOAT_EQ(StoryLineEnd(line), 5.2f);
  // The last line outlasts the others only because of its longer fade.
  const StoryLine& last = kPrologueLines[kPrologueLineCount - 1];
  EXPECT_FLOAT_EQ(last.fadeOut, 2.0f);
  EXPECT_FLOAT_EQ(StoryLineEnd(last), 22.0f);
  // A count of zero must give length 0 without reading the null pointer.
  EXPECT_FLOAT_EQ(StoryLength(nullptr, 0), 0.0f);
}

TEST(StoryTimeline, TextsKeepTheirOwnSpelling) {
  // The odd spellings are expected as they stand, so correcting a text in the table fails here.
  EXPECT_EQ(std::string(kPrologueLines[0].text),
            "Onece upon a time, there had been a long lasting war between mankind and Dragons.");
  EXPECT_EQ(std::string(kPrologueLines[3].text),
            "The Vest treasures have been gathered by the dragon is placed in the deepest "
            "dungeon..");
  EXPECT_EQ(std::string(kEndingLines[2].text),
            "But no one knows that you defeated Red dragon...likes no one knows how fox goes... ");
  EXPECT_EQ(std::string(kEndingLines[5].text), "PLEASE WAIT FOR NEXT UPDATE...");
}

}  // namespace
}  // namespace dd
