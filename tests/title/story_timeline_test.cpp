/*
 * Holds the timing tables of both stories against values written out by hand, without running a
 * scene. It checks the total lengths and line counts first, then how the end of one line is worked
 * out, then each table entry by entry, so a changed text or time shows up with its story and line
 * number.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "title/ending_scene_timeline.h"
#include "title/opening_scene_timeline.h"

namespace dd {
namespace {

TEST(StoryTimeline, PrologueLastsTwentyTwoSecondsAndEndingEighteenPointTwo) {
  // A story lasts until its latest line has ended. For the ending that is the last line: 14.6 wait
  // + 0.8 fade-in + 2 stay + 0.8 fade-out = 18.2.
  EXPECT_FLOAT_EQ(StoryLength(kPrologueLines, kPrologueLineCount), 22.0f);
  EXPECT_FLOAT_EQ(StoryLength(kEndingLines, kEndingLineCount), 18.2f);
  EXPECT_EQ(kPrologueLineCount, 7u);
  EXPECT_EQ(kEndingLineCount, 6u);
}

TEST(StoryTimeline, ALineRunsWaitFadeInStayFadeOut) {
  // The fields are text, wait, stay and fade-out; the fade-in is not among them but adds 0.8 s:
  // 2.6 + 0.8 + 1.0 + 0.8 = 5.2.
  const StoryLine line{"x", 2.6f, 1.0f, 0.8f};
  EXPECT_FLOAT_EQ(StoryLineEnd(line), 5.2f);
  // The last line outlasts the others only because of its longer fade.
  const StoryLine& last = kPrologueLines[kPrologueLineCount - 1];
  EXPECT_FLOAT_EQ(last.fadeOut, 2.0f);
  // The wait counts from the start of the story, not from the line before: 17.2 + 0.8 + 2 + 2 =
  // 22.
  EXPECT_FLOAT_EQ(StoryLineEnd(last), 22.0f);
  // An empty story has length zero, and its null table must not be read.
  EXPECT_FLOAT_EQ(StoryLength(nullptr, 0), 0.0f);
}

// Every line of both stories, spelt as the game spells it, with its wait, stay and fade-out.
TEST(StoryTimeline, EveryLineWithItsTextAndTimes) {
  const StoryLine prologue[] = {
      {"Onece upon a time, there had been a long lasting war between mankind and Dragons.", 0, 1,
       0.8f},
      {"The survived dragons in the war lived in place where was no humans", 2.6f, 1, 0.8f},
      {"One of the most cunning Red dragon thought human greedy is the most weakness of them", 5.2f,
       2, 0.8f},
      {"The Vest treasures have been gathered by the dragon is placed in the deepest dungeon..",
       8.8f, 2, 0.8f},
      {"and kill people who wanted to get that treasure with avarice", 12.4f, 1, 0.8f},
      {"Red dragon thought the time of their reign is coming again soon.", 15, 1, 0.8f},
      {"But that thought was no last long... Because you are coming into that dungeon.", 17.2f, 2,
       2},
  };
  const StoryLine ending[] = {
      {"Finally, you defeat Red dragon.", 0, 1, 0.8f},
      {"Now, world is safe", 2.6f, 1, 0.8f},
      {"But no one knows that you defeated Red dragon...likes no one knows how fox goes... ", 4.2f,
       2, 0.8f},
      {"But that's ok! You are the richest one in the world!", 7.4f, 2, 0.8f},
      {"BIG THANK YOU FOR PLAYING", 11, 2, 0.8f},
      {"PLEASE WAIT FOR NEXT UPDATE...", 14.6f, 2, 0.8f},
  };
  struct Story {
    const char* name;
    const StoryLine* want;
    std::size_t wantCount;
    const StoryLine* got;
    std::size_t gotCount;
  };
  for (const Story& story :
       {Story{"prologue", prologue, std::size(prologue), kPrologueLines, kPrologueLineCount},
        Story{"ending", ending, std::size(ending), kEndingLines, kEndingLineCount}}) {
    // Must stop the test on a mismatch, as the loop below indexes the game's table by the expected
    // count.
    ASSERT_EQ(story.gotCount, story.wantCount) << story.name;
    for (std::size_t i = 0; i < story.wantCount; ++i) {
      SCOPED_TRACE(::testing::Message() << story.name << " line " << i);
      // Wrapping one side in a string compares the characters; two bare pointers would compare
      // addresses.
      EXPECT_EQ(std::string(story.got[i].text), story.want[i].text);
      EXPECT_FLOAT_EQ(story.got[i].wait, story.want[i].wait);
      EXPECT_FLOAT_EQ(story.got[i].stay, story.want[i].stay);
      EXPECT_FLOAT_EQ(story.got[i].fadeOut, story.want[i].fadeOut);
    }
  }
}

}  // namespace
}  // namespace dd
