#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "sdl/sdl_fixture.h"

namespace dd {
namespace {

TEST(SdlAudio, WithoutADeviceEveryCallIsSilentAndSafe) {
  // No such driver: opening the device fails as it does on a machine without sound.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AssetLocator assets({"/nonexistent"});
  SdlAudio audio(assets);
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(audio.Available());
  audio.PlayMusic("bg_title_opening.mp3", true);
  EXPECT_EQ(audio.PlayEffect("se_touch.wav", false), 0u);
  audio.StopEffect(1);
  audio.StopAllEffects();
  audio.PreloadEffect("se_touch.wav");
  audio.UnloadEffect("se_touch.wav");
  audio.StopMusic();
}

// A second of 16-bit mono silence.
void WriteWav(const std::string& path) {
  const std::uint32_t rate = 22050;
  const std::uint32_t bytes = rate * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

TEST(SdlAudio, OnTheDummyDeviceAStaleHandleNeverStopsAnotherEffect) {
  AssetFolder folder;
  WriteWav(folder.File("se_reel.wav"));
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AssetLocator assets({folder.Path()});
  SdlAudio audio(assets);
  unsetenv("SDL_AUDIODRIVER");
  if (!audio.Available()) GTEST_SKIP() << "no dummy audio driver";

  // A missing sound plays nothing and hands out no handle.
  EXPECT_EQ(audio.PlayEffect("se_missing.wav", true), 0u);
  const unsigned first = audio.PlayEffect("se_reel.wav", true);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.StopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 0);
  // The next effect takes the freed channel; the old handle must not reach it.
  const unsigned second = audio.PlayEffect("se_reel.wav", true);
  ASSERT_NE(second, 0u);
  EXPECT_NE(second, first);
  audio.StopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.PlayEffect("se_reel.wav", false);
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio.StopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // A wave file does as music too.
  audio.PlayMusic("se_reel.mp3", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio.StopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(SdlAudio, WhatIsAskedBeforeABackgroundOpeningPlaysInOrderOnceTheDeviceIsOpen) {
  AssetFolder folder;
  WriteWav(folder.File("se_reel.wav"));
  AssetLocator assets({folder.Path()});
  struct Case {
    const char* driver;
    bool opens;
  };
  for (const Case& c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    SdlAudio audio(assets, SdlAudio::Opening::kOnRequest);
    EXPECT_FALSE(audio.Available());
    // Asked before the device is open: a loop that keeps playing, one stopped again at once,
    // and the music. The names are gone before the device opens: the queue keeps its own.
    std::string effect = "se_reel.wav";
    std::string music = "se_reel.mp3";
    const unsigned kept = audio.PlayEffect(effect, true);
    const unsigned stopped = audio.PlayEffect(effect, true);
    EXPECT_NE(kept, 0u);
    EXPECT_NE(stopped, kept);
    audio.StopEffect(stopped);
    audio.PlayMusic(music, true);
    effect.assign("no_such_sound_at_all.wav");
    music.assign("no_such_music_at_all.mp3");
    audio.OpenInBackground();
    audio.WaitUntilOpened();
    unsetenv("SDL_AUDIODRIVER");
    if (c.opens && !audio.Available()) GTEST_SKIP() << "no dummy audio driver";
    EXPECT_EQ(audio.Available(), c.opens);
    if (!c.opens) {
      // Without a device the queue is dropped, and the game goes on in silence.
      EXPECT_EQ(audio.PlayEffect("se_reel.wav", false), 0u);
      continue;
    }
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The handle given out while queued stops the effect it stood for.
    audio.StopEffect(kept);
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
}

}  // namespace
}  // namespace dd
