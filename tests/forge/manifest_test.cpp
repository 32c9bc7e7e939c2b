/*
 * Tests the manifest parser on short texts and then on the game's real manifest. Good input is
 * checked field by field, and bad input by the exact message, including its line number. The final
 * test reads the file from the source tree and compares the cells of each picture pair by pair for
 * overlap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../tools/asset_forge/manifest.h"

namespace dd::forge {
namespace {

// Wraps the text in a stream so that tests can pass literals; the result and the error text come
// straight from ParseManifest.
bool Parse(const std::string& text, Manifest* m, std::string* error) {
  std::istringstream in(text);
  return ParseManifest(in, m, error);
}

TEST(Manifest, ReadsPicturesCellsSoundsAndFonts) {
  Manifest m;
  std::string error;
  // The sample mixes in a comment line, a trailing note and a quoted argument with a blank in it,
  // which must stay one argument.
  ASSERT_TRUE(
      Parse("# comment\n"
            "picture a(2x1).png 20x10\n"
            "cell 0 0 10 10 button \"TWO WORDS\" up  # trailing note\n"
            "cell 10 0 10 10 button NO down\n"
            "sound se_a.wav click\n"
            "sound se_b.wav whir loop\n"
            "music bg_a.mp3 title\n"
            "font F.ttf\n",
            &m, &error))
      << error;
  ASSERT_EQ(m.pictures.size(), 1u);
  const Picture& p = m.pictures[0];
  EXPECT_EQ(p.width, 20);
  EXPECT_EQ(p.height, 10);
  ASSERT_EQ(p.cells.size(), 2u);
  EXPECT_EQ(p.cells[0].Arg(0), "TWO WORDS");
  EXPECT_EQ(p.cells[0].Arg(1), "up");
  // Asking for an argument past the last one gives an empty string, not an error.
  EXPECT_EQ(p.cells[0].Arg(2), "");
  EXPECT_EQ(p.cells[1].x, 10);
  ASSERT_EQ(m.sounds.size(), 3u);
  EXPECT_FALSE(m.sounds[0].music);
  EXPECT_FALSE(m.sounds[0].loop);
  EXPECT_TRUE(m.sounds[1].loop);
  EXPECT_TRUE(m.sounds[2].music);
  // The music line has no "loop" word; music loops by itself, while a sound has to ask for it.
  EXPECT_TRUE(m.sounds[2].loop);
  EXPECT_EQ(WrittenName(m.sounds[0]), "se_a.wav");
  // Music listed as .mp3 is written as .wav. Contains goes by the listed name, so the written name
  // is not found below.
  EXPECT_EQ(WrittenName(m.sounds[2]), "bg_a.wav");
  EXPECT_TRUE(m.Contains("F.ttf"));
  EXPECT_FALSE(m.Contains("bg_a.wav"));
}

TEST(Manifest, RejectsWhatWouldMakeABrokenAsset) {
  struct Case {
    const char* text;
    const char* error;
  };
  // In the first case 5 + 6 = 11 runs past the width of 10. A picture without cells is reported at
  // its own line, even when the parser learns of it later, and a name may not be used twice even
  // across pictures and sounds.
  const Case cases[] = {
      {"picture a.png 10x10\ncell 5 0 6 10 x\n", "line 2: cell lies outside a.png"},
      {"picture a.png 10x10\ncell 0 5 10 6 x\n", "line 2: cell lies outside a.png"},
      {"picture a.png 10x10\ncell 0 0 0 10 x\n", "line 2: empty cell"},
      {"picture a.png 10x10\ncell 0 -1 5 5 x\n", "line 2: cell coordinates must be whole numbers"},
      {"picture a.png 10x10\npicture b.png 4x4\ncell 0 0 4 4 x\n",
       "line 1: picture a.png has no cells"},
      {"picture a.png 10x10\n", "line 1: picture a.png has no cells"},
      {"picture a.png 10x10\ncell 0 0 1 1 x\nsound a.png beep\n", "line 3: a.png is listed twice"},
      {"cell 0 0 1 1 x\n", "line 1: cell before any picture"},
      {"picture a.png 10by10\n", "line 1: bad size '10by10'"},
      {"picture a.png 0x10\n", "line 1: bad size '0x10'"},
      {"picture a.png 10x10\ncell 0 0 1 1 word \"OPEN\n", "line 2: unterminated quote"},
      {"sound s.wav\n", "line 1: expected: sound NAME RECIPE [loop]"},
      {"sound s.wav beep twice\n", "line 1: expected: sound NAME RECIPE [loop]"},
      {"music m.mp3 calm loop\n", "line 1: expected: music NAME MOOD"},
      {"texture a.png 1x1\n", "line 1: unknown entry 'texture'"},
  };
  for (const Case& c : cases) {
    // A new manifest for each case, so nothing parsed before one failure can affect the next.
    Manifest m;
    std::string error;
    EXPECT_FALSE(Parse(c.text, &m, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Manifest, TheGamesManifestIsWellFormedAndItsCellsDoNotOverlap) {
  std::ifstream in(DD_TEST_SOURCE_DIR "/tools/asset_forge/manifest.txt");
  // Reports a missing file as such, before the parser is handed a stream it cannot read.
  ASSERT_TRUE(in);
  Manifest m;
  std::string error;
  ASSERT_TRUE(ParseManifest(in, &m, &error)) << error;
  EXPECT_GT(m.pictures.size(), 100u);
  for (const Picture& p : m.pictures)
    for (size_t i = 0; i < p.cells.size(); ++i)
      for (size_t j = i + 1; j < p.cells.size(); ++j) {
        const Cell& a = p.cells[i];
        const Cell& b = p.cells[j];
        // Two cells are apart when one ends at or before the start of the other on either axis.
        // Sharing an edge is fine: 0 to 68 and 68 to 136 do not overlap.
        bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                     b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << p.name << ": cells of lines " << a.line << " and " << b.line
                           << " overlap";
      }
}

}  // namespace
}  // namespace dd::forge
