/*
 * Checks the files in the generated asset folder against the game's manifest. Pictures and sounds
 * are read as raw bytes and their PNG and WAV headers are compared at fixed offsets; fonts and the
 * folder as a whole are checked by size. The last test decodes two effect sheets with SDL_image
 * and measures brightness and transparency cell by cell.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "../../tools/asset_forge/manifest.h"
#include "forge/game_manifest.h"
#include "forge/source_scan.h"

namespace dd::forge {
namespace {

namespace fs = std::filesystem;

// PNG stores numbers with the high byte first. Going through uint8_t keeps a byte of 0x80 or more
// from being sign-extended into the upper bits. The caller must make sure that four bytes exist at
// the offset.
std::uint32_t Big32(const std::string& b, size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) |
         (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint8_t(b[at + 3]);
}

// WAV stores the low byte first, so the loop starts from the last byte: 22 56 00 00 in hex becomes
// 0x5622 = 22050. The result holds at most four bytes.
std::uint32_t Little(const std::string& b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + i]);
  return v;
}

TEST(GeneratedAssets, EveryPictureIsAPngOfItsListedSize) {
  for (const Picture& p : GameManifest().pictures) {
    const std::string bytes = ReadFile(std::string(DD_ASSET_DIR) + "/" + p.name);
    // A file that cannot be read comes back as an empty string. Stopping here keeps the substr
    // calls from throwing and Big32 from reading past the end; height, the last field used, ends
    // at byte 24.
    ASSERT_GE(bytes.size(), 24u) << p.name << " is missing";
    EXPECT_EQ(bytes.substr(1, 3), "PNG") << p.name;
    EXPECT_EQ(bytes.substr(12, 4), "IHDR") << p.name;
    EXPECT_EQ(Big32(bytes, 16), std::uint32_t(p.width)) << p.name;
    EXPECT_EQ(Big32(bytes, 20), std::uint32_t(p.height)) << p.name;
  }
}

TEST(GeneratedAssets, EverySoundIsAMonoPcmWaveOfSomeLength) {
  for (const Sound& s : GameManifest().sounds) {
    const std::string bytes = ReadFile(std::string(DD_ASSET_DIR) + "/" + WrittenName(s));
    // The offsets below suit the plain 44-byte header, with the data chunk straight after a
    // 16-byte format chunk.
    ASSERT_GE(bytes.size(), 44u) << WrittenName(s) << " is missing";
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << s.name;
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << s.name;
    EXPECT_EQ(Little(bytes, 20, 2), 1u) << s.name << " is not PCM";
    EXPECT_EQ(Little(bytes, 22, 2), 1u) << s.name << " is not mono";
    const std::uint32_t rate = Little(bytes, 24, 4);
    const std::uint32_t data = Little(bytes, 40, 4);
    EXPECT_EQ(data + 44, bytes.size()) << s.name;
    // Two bytes a sample and one channel: 44100 data bytes at a rate of 22050 last one second.
    const double seconds = data / 2.0 / rate;
    EXPECT_GT(seconds, 0.05) << s.name;
    if (s.music) {
      EXPECT_GE(seconds, 8.0) << s.name << " is too short to loop as music";
    }
  }
}

TEST(GeneratedAssets, FontsAreCopiedAndTheFolderStaysSmall) {
  const Manifest m = GameManifest();
  for (const std::string& font : m.fonts)
    EXPECT_GT(ReadFile(std::string(DD_ASSET_DIR) + "/" + font).size(), 10000u) << font;
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(DD_ASSET_DIR))
    if (entry.is_regular_file()) total += entry.file_size();
  EXPECT_LT(total, 30u * 1024 * 1024);
}

}  // namespace
}  // namespace dd::forge

namespace dd::forge {
namespace {

// The explosion and the meteor are fire and light: drawn over the dark battle at up to four
// times their size, no cell may hold a dark, solid body, and every cell fades out before its
// border so that no edge shows. The explosion starts from a white-hot core.
TEST(GeneratedAssets, FireEffectsAreBrightAndFadeBeforeTheirEdges) {
  struct Sheet {
    const char* file;
    int cellWidth, cellHeight;
  };
  for (const Sheet& sheet :
       {Sheet{"img_eff_blow(115x108).png", 115, 108}, Sheet{"eff_meteo00(100).png", 100, 100}}) {
    SCOPED_TRACE(sheet.file);
    SDL_Surface* loaded = IMG_Load((std::string(DD_ASSET_DIR) + "/" + sheet.file).c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which the
    // indexes 0 to 3 below rely on. The result is a separate surface, so the loaded one can be
    // freed at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    auto pixel = [rgba](int x, int y) {
      // Rows may be padded, so the step from row to row is the pitch and not width times four.
      return static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    };
    for (int cell = 0; cell < rgba->w / sheet.cellWidth; ++cell) {
      int darkSolid = 0, edgeAlpha = 0, brightest = 0;
      for (int y = 0; y < sheet.cellHeight; ++y) {
        for (int x = 0; x < sheet.cellWidth; ++x) {
          const std::uint8_t* p = pixel(cell * sheet.cellWidth + x, y);
          // The strongest channel decides here, so a saturated red still counts as light. The core
          // test below takes the weakest channel instead, which is high only near white.
          const int light = std::max({p[0], p[1], p[2]});
          if (p[3] > 128 && light < 150) ++darkSolid;
          // The border is two pixels deep: in a cell 115 wide, x is 0, 1, 113 or 114.
          const bool edge = x < 2 || y < 2 || x >= sheet.cellWidth - 2 || y >= sheet.cellHeight - 2;
          if (edge) edgeAlpha = std::max<int>(edgeAlpha, p[3]);
          if (p[3] > 200) brightest = std::max<int>(brightest, std::min({p[0], p[1], p[2]}));
        }
      }
      EXPECT_EQ(darkSolid, 0) << "cell " << cell;
      EXPECT_LE(edgeAlpha, 8) << "cell " << cell;
      if (cell == 0) {
        EXPECT_GE(brightest, 235) << "a white-hot core";
      }
    }
    SDL_FreeSurface(rgba);
  }
}

}  // namespace
}  // namespace dd::forge
