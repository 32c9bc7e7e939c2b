#include <fstream>

#include "../../tools/asset_forge/manifest.h"
#include "dungeon/walk_fixture.h"
#include "platform/engine/menu_item.h"

namespace dd {
namespace {

// The menu cuts its items out of the skill sheet; each cut must show the skill the item arms,
// normal and pressed, for every character.
class SkillMenuIcons : public WalkTest {
 protected:
  // The painter and its words for the cell that lies exactly at `rect` of the skill sheet.
  std::string PaintedAt(const forge::Picture& sheet, Rect rect) {
    for (const forge::Cell& cell : sheet.cells) {
      if (cell.x == rect.x && cell.y == rect.y && cell.width == rect.width &&
          cell.height == rect.height) {
        return cell.kind + " " + cell.Arg(0) + " " + cell.Arg(1);
      }
    }
    return "nothing";
  }
};

TEST_F(SkillMenuIcons, EachItemShowsTheSkillItArms) {
  std::ifstream in(DD_TEST_SOURCE_DIR "/tools/asset_forge/manifest.txt");
  forge::Manifest manifest;
  std::string error;
  ASSERT_TRUE(forge::ParseManifest(in, &manifest, &error)) << error;
  const forge::Picture* sheet = manifest.FindPicture("img_icon_skill01(74x75).png");
  ASSERT_NE(sheet, nullptr);
  const char* kSkills[kCharacterCount][3] = {{"rush", "ambush", "focus_strike"},
                                             {"focus_aura", "chakra", "beating"},
                                             {"rapine", "clocking", "shadow"},
                                             {"thunderball", "iceball", "meteo"},
                                             {"fury1", "fury2", "fury3"}};
  for (int c = 0; c < kCharacterCount; ++c) {
    SCOPED_TRACE(c);
    g_Info.selectedChar = c;
    g_Info.active[c] = true;
    g_Info.level[c] = 6;
    StartRun();
    rng.Push(0);
    layer->MapEventBattle();
    harness.Wait(1.6);
    layer->HeroTouched();
    Node* menu = layer->battleView->GetChildByTag(3);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Children().size(), 3u);
    for (int k = 0; k < 3; ++k) {
      auto* item = dynamic_cast<MenuItem*>(menu->Children()[k].get());
      ASSERT_NE(item, nullptr);
      const std::string skill = kSkills[c][k];
      EXPECT_EQ(PaintedAt(*sheet, item->NormalImage()->TextureRect()), "skill " + skill + " up");
      EXPECT_EQ(PaintedAt(*sheet, item->SelectedImage()->TextureRect()),
                "skill " + skill + " down");
    }
  }
}

}  // namespace
}  // namespace dd
