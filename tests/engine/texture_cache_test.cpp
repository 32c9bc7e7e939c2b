/*
 * Checks that the texture cache asks its source for a file once and remembers the answer until
 * told to forget, and that a sprite can be built with no director to load through. A fake source
 * records the loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "platform/log.h"
#include "platform/services.h"
#include "support/fake_graphics.h"

namespace dd {
namespace {

// A global, because the log sink is a plain function with nowhere to keep state.
std::vector<std::string> g_lines;
void Capture(LogLevel level, const std::string& line) {
  if (level == LogLevel::kWarning) g_lines.push_back(line);
}

TEST(TextureCache, LoadsEachFileOnceUntilRemoved) {
  testing::FakeGraphics graphics;
  TextureCache cache;
  cache.SetSource(&graphics);
  const TexturePtr a = cache.Get("a(10x20).png");
  EXPECT_EQ(cache.Get("a(10x20).png"), a);
  EXPECT_EQ(a->Height(), 20);
  graphics.MarkMissing("gone.png");
  EXPECT_EQ(cache.Get("gone.png"), nullptr);
  EXPECT_EQ(cache.Get("gone.png"), nullptr);
  // One load per name: the failure for the missing file is remembered too.
  EXPECT_EQ(graphics.Loads().size(), 2u);
  cache.Remove("a(10x20).png");
  // The old texture is still held by a, so a new one cannot reuse its address and pass for it.
  EXPECT_NE(cache.Get("a(10x20).png"), a);
  cache.Clear();
  cache.Get("gone.png");
  // Removing and clearing add one reload each: 2 + 1 + 1 = 4.
  EXPECT_EQ(graphics.Loads().size(), 4u);
}

TEST(TextureCache, SpriteWithoutADirectorIsEmptyAndSaysSoOnce) {
  Director* saved = Platform().director;
  Platform().director = nullptr;
  g_lines.clear();
  SetLogSink(Capture);
  auto sprite = Sprite::Create("img_title01.png", {0, 0, 480, 800});
  SetLogSink(nullptr);
  // Sink and director are shared by the whole process, so both are put back before an ASSERT can
  // leave the test early.
  Platform().director = saved;
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  // The size comes from the rectangle passed in, as there is no texture to measure.
  EXPECT_FLOAT_EQ(sprite->ContentSize().width, 480);
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_NE(g_lines[0].find("img_title01.png"), std::string::npos);
}

}  // namespace
}  // namespace dd
