/*
 * Runs the sound helpers and the host calls against recording services that append to one shared
 * log, then compares the whole log, so a missing, extra or reordered call fails. The platform's
 * services are global, which is why the fixture swaps the recorders in before each test and puts
 * the saved set back afterwards.
 */
#include "state/game_sound.h"

#include <gtest/gtest.h>

#include "platform/automation/call_log.h"
#include "platform/automation/recording_audio.h"
#include "platform/automation/recording_host.h"
#include "platform/services.h"
#include "state/host_calls.h"
#include "state/info.h"

namespace dd {
namespace {

class GameSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Platform();
    Platform().audio = &audio_;
    Platform().host = &host_;
  }
  void TearDown() override {
    Platform() = saved_;
    g_Info.soundOn = false;
  }

  void PlayEverything() {
    PlayMusic("bg_title_opening.mp3");
    PlayEffect("se_push_btn.wav");
    const unsigned loop = PlayEffect("se_dice.wav", true);
    StopEffect(loop);
    StopAllEffects();
    StopMusic();
  }

  Services saved_;
  // Declared before the two recorders because both are constructed from it, and members are built
  // in declaration order.
  CallLog log_;
  RecordingAudio audio_{log_};
  RecordingHost host_{log_};
};

TEST_F(GameSoundTest, SoundOffSkipsEveryPlayButStillStops) {
  g_Info.soundOn = false;
  PlayEverything();
  // A skipped play returns 0, and that 0 still reaches the audio service as the argument of the
  // stop.
  EXPECT_EQ(log_.Take(),
            (std::vector<std::string>{"effect-stop 0", "effect-stop-all", "music-stop"}));
}

TEST_F(GameSoundTest, SoundOnPassesEveryCall) {
  g_Info.soundOn = true;
  PlayEverything();
  // The loop is the second effect played, so its handle is 2; the music does not take a number.
  EXPECT_EQ(log_.Take(),
            (std::vector<std::string>{"music bg_title_opening.mp3", "effect se_push_btn.wav",
                                      "effect-loop se_dice.wav", "effect-stop 2", "effect-stop-all",
                                      "music-stop"}));
}

TEST_F(GameSoundTest, HostCallsUseTheHostsMethodNames) {
  ShowInterstitialAd();
  OpenAdFreeEditionPage();
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"host showIntersAd", "host execURLNoAdVer"}));
  Platform().host = nullptr;
  ShowInterstitialAd();  // no host: nothing, and no crash
  EXPECT_TRUE(log_.Take().empty());
}

}  // namespace
}  // namespace dd
