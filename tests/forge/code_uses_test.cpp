/*
 * Holds the game's C++ sources to the asset manifest. The SourceScan tests first try the text
 * scanner on short snippets with a tiny manifest. The GameSources tests then run the same scanner
 * over each source file under src and check that quoted asset names are listed and that rectangles
 * cut from pictures fit inside them.
 */
#include <gtest/gtest.h>

#include "../../tools/asset_forge/manifest.h"
#include "forge/game_manifest.h"
#include "forge/source_scan.h"

namespace dd::forge {
namespace {

// Both pictures are 204 x 92, room for three columns and two rows of 68 x 46 cells. The second is
// a copy under a name that printf patterns can match.
Manifest SmallManifest() {
  Manifest m;
  Picture sheet;
  sheet.name = "img_btn(68x46).png";
  sheet.width = 204;
  sheet.height = 92;
  sheet.cells.push_back({0, 0, 68, 46, "button", {}, 1});
  m.pictures.push_back(sheet);
  Picture monster = sheet;
  monster.name = "img_monster_lv01.png";
  m.pictures.push_back(monster);
  m.sounds.push_back({"bg_title.mp3", "title", true, true, 3});
  return m;
}

TEST(SourceScan, FindsQuotedAssetNamesWithTheirLines) {
  const std::string code =
      "auto a = Load(\"img_btn(68x46).png\");\n"
      "// \"not a file\" and \"notes.txt\"\n"
      "Play(\"bg_title.mp3\"); Play(\"se_x.wav\");\n"
      "Font(\"DejaVuSans.ttf\", \"label with space.png\");\n";
  // Four of the seven literals count. "not a file" and "notes.txt" lack an asset extension, and
  // "label with space.png" contains blanks.
  std::vector<QuotedName> names = FindAssetNames(code);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0].name, "img_btn(68x46).png");
  EXPECT_EQ(names[0].line, 1);
  EXPECT_EQ(names[1].name, "bg_title.mp3");
  EXPECT_EQ(names[2].name, "se_x.wav");
  EXPECT_EQ(names[2].line, 3);
  EXPECT_EQ(names[3].name, "DejaVuSans.ttf");
}

TEST(SourceScan, ListedNamesIncludePrintfPatterns) {
  const Manifest m = SmallManifest();
  struct Case {
    const char* quoted;
    bool listed;
  };
  // "%02d" and "%d" both match the 01 of img_monster_lv01.png, and "%s" matches the whole "lv01".
  // The size 68x64 fails because plain names must agree exactly.
  const Case cases[] = {
      {"img_btn(68x46).png", true},     {"img_btn(68x64).png", false},
      {"img_monster_lv%02d.png", true}, {"img_monster_lv%d.png", true},
      {"img_monster_%s.png", true},     {"img_dragon_lv%02d.png", false},
      {"bg_title.mp3", true},           {"bg_title.wav", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NameIsListed(c.quoted, m), c.listed) << c.quoted;
}

TEST(SourceScan, FindsTheRectanglesCutRightAfterAPictureName) {
  const Manifest m = SmallManifest();
  // Lines a, b, the two table rows and d give six cuts. The colour is skipped, "text" ends the
  // search in e before its rectangle, and f has no picture name in front. The -5 is reported as it
  // stands, since the scanner does not judge bounds.
  const std::string code =
      "auto a = Sprite::Create(\"img_btn(68x46).png\",\n"
      "                        Rect{68, 46, 68.0f, 46});\n"
      "auto b = Cell(\"img_btn(68x46).png\", 136, 0, 68, 46);\n"
      "const Row kRows[] = {{\"img_btn(68x46).png\", {-5, 0, 68, 46}, {12.5f, 4}},\n"
      "                     {\"img_monster_lv01.png\", {0, 46, 68, 46}}};\n"
      "auto c = Sprite::Create(\"img_btn(68x46).png\", Color4B{255, 0, 0, 255});\n"
      "auto d = FromCells(\"img_monster_lv01.png\", Row(3, 68, 46), Grid(102, 46));\n"
      "auto e = Label(\"img_btn(68x46).png\", \"text\", Rect{0, 0, 999, 999});\n"
      "auto f = Rect{0, 0, 999, 999};\n";
  struct Want {
    const char* picture;
    double x, y, w, h;
    int line;
  };
  const Want want[] = {
      {"img_btn(68x46).png", 68, 46, 68, 46, 2},  {"img_btn(68x46).png", 136, 0, 68, 46, 3},
      {"img_btn(68x46).png", -5, 0, 68, 46, 4},   {"img_monster_lv01.png", 0, 46, 68, 46, 5},
      {"img_monster_lv01.png", 0, 0, 204, 46, 7}, {"img_monster_lv01.png", 0, 0, 204, 92, 7},
  };
  std::vector<CutRect> cuts = FindCuts(code, m);
  // Must stop the test on a mismatch, because the loop below indexes want by the position in cuts.
  ASSERT_EQ(cuts.size(), std::size(want));
  for (size_t i = 0; i < cuts.size(); ++i) {
    EXPECT_EQ(cuts[i].picture, want[i].picture) << i;
    EXPECT_DOUBLE_EQ(cuts[i].x, want[i].x) << i;
    EXPECT_DOUBLE_EQ(cuts[i].y, want[i].y) << i;
    EXPECT_DOUBLE_EQ(cuts[i].width, want[i].w) << i;
    EXPECT_DOUBLE_EQ(cuts[i].height, want[i].h) << i;
    EXPECT_EQ(cuts[i].line, want[i].line) << i;
  }
}

TEST(GameSources, EveryQuotedAssetNameIsInTheManifest) {
  const Manifest m = GameManifest();
  for (const std::string& file : SourceFiles(DD_TEST_SOURCE_DIR "/src"))
    for (const QuotedName& q : FindAssetNames(ReadFile(file)))
      EXPECT_TRUE(NameIsListed(q.name, m))
          << file << ":" << q.line << ": \"" << q.name << "\" is not in the asset manifest";
}

TEST(GameSources, EveryRectangleCutFromAPictureLiesInsideIt) {
  const Manifest m = GameManifest();
  for (const std::string& file : SourceFiles(DD_TEST_SOURCE_DIR "/src"))
    for (const CutRect& cut : FindCuts(ReadFile(file), m)) {
      // Points into m, which therefore has to outlive the loops.
      const Picture* p = m.FindPicture(cut.picture);
      ASSERT_NE(p, nullptr);
      // Touching the border is allowed: x = 136 with width 68 ends at 204 and fits a picture 204
      // wide, while x = 137 would not.
      bool inside = cut.x >= 0 && cut.y >= 0 && cut.width > 0 && cut.height > 0 &&
                    cut.x + cut.width <= p->width && cut.y + cut.height <= p->height;
      EXPECT_TRUE(inside) << file << ":" << cut.line << ": (" << cut.x << ", " << cut.y << ", "
                          << cut.width << ", " << cut.height << ") lies outside " << cut.picture
                          << " (" << p->width << " x " << p->height << ")";
    }
}

}  // namespace
}  // namespace dd::forge
