/*
 * Checks the recorders that stand in for sound and host calls: both write their calls as text
 * lines into one shared CallLog, and the audio one also remembers what is playing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/automation/call_log.h"
#include "platform/automation/recording_audio.h"
#include "platform/automation/recording_host.h"

namespace dd {
namespace {

using ::testing::ElementsAre;

TEST(Recorders, AudioAndHostCallsInterleaveInOneLog) {
  CallLog log;
  RecordingAudio audio(log);
  RecordingHost host(log);

  audio.PlayMusic("bg_title_opening.mp3", true);
  const unsigned once = audio.PlayEffect("se_touch.wav", false);
  const unsigned loop = audio.PlayEffect("se_reel.wav", true);
  host.CallStatic("showIntersAd");
  audio.PreloadEffect("se_coin.wav");  // preloading makes no sound, so it is not an event
  audio.StopEffect(loop);
  audio.StopAllEffects();
  audio.StopMusic();

  // No effect gets the id 0, and the two ids differ, because the stop line below names its loop by
  // id.
  EXPECT_NE(once, 0u);
  EXPECT_NE(once, loop);
  // Counted before Take, which empties the log as it returns it.
  EXPECT_EQ(log.Count("host showIntersAd"), 1);
  EXPECT_THAT(log.Take(),
              ElementsAre("music bg_title_opening.mp3", "effect se_touch.wav",
                          "effect-loop se_reel.wav", "host showIntersAd",
                          "effect-stop " + std::to_string(loop), "effect-stop-all", "music-stop"));
  EXPECT_TRUE(log.Take().empty());
}

TEST(Recorders, AudioKeepsWhatIsPlayingForFlowTests) {
  CallLog log;
  RecordingAudio audio(log);
  audio.PlayMusic("bg_dungeon.mp3", true);
  const unsigned a = audio.PlayEffect("se_a.wav", true);
  const unsigned b = audio.PlayEffect("se_b.wav", true);
  audio.StopEffect(a);
  EXPECT_EQ(audio.Music(), "bg_dungeon.mp3");
  EXPECT_TRUE(audio.MusicLoops());
  // Stopping a must leave b alone in the set, so loops are tracked by id and not by count.
  EXPECT_EQ(audio.LoopingEffects(), std::set<unsigned>{b});
  audio.StopMusic();
  audio.StopAllEffects();
  EXPECT_EQ(audio.Music(), "");
  EXPECT_TRUE(audio.LoopingEffects().empty());
}

}  // namespace
}  // namespace dd
