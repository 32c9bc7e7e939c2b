/*
 * Plays battle effects on a test director and checks that each removes its own node on time, then
 * checks which texture cells the notices, icons and monsters show. The first test needs a running
 * scene and passing time; the other two read the sprites as soon as they are built.
 */
#include <gtest/gtest.h>

#include "battle/battle_effects.h"
#include "battle/monster.h"
#include "platform/engine/scene.h"
#include "support/engine_fixture.h"

namespace dd {
namespace {

using testing::EngineHarness;

TEST(BattleEffects, OneShotEffectsAndNoticesClearThemselvesAway) {
  EngineHarness h;
  auto scene = Scene::Create("Test");
  h.director.RunWithScene(scene);
  Node* view = scene->AddChild(Node::Create());
  struct {
    const char* name;
    std::function<void()> show;
    double gone;  // seconds after which nothing is left
  } cases[] = {
      {"explosion",
       [&] {
         PlayEffectOnce(view, BattleAnim::kExplosion, {350, 420}, 100);
       },
       0.2},
      {"slash",
       [&] {
         PlayEffectOnce(view, BattleAnim::kSlash1, {200, 470}, 5);
       },
       0.2},
      {"hit notice",
       [&] {
         ShowHitNotice(view, NoticeWord::kHit, {300, 500}, 2, 9999);
       },
       0.72},
      {"status",
       [&] {
         ShowStatusNotice(view, StatusWord::kBleeding, {350, 500});
       },
       3.72},
      {"flash",
       [&] {
         PlayFlash(view, {100, 100}, 3);
       },
       0.27},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    // Counting to one works only because the previous case has left the shared view empty.
    ASSERT_EQ(view->Children().size(), 1u);
    // The two waits look 0.05 s before and 0.05 s after the expected moment: the flash must still
    // be there at 0.22 s and be gone at 0.32 s.
    h.Wait(c.gone - 0.05);
    EXPECT_EQ(view->Children().size(), 1u) << "gone too early";
    h.Wait(0.1);
    EXPECT_TRUE(view->Children().empty());
  }
}

TEST(BattleEffects, NoticeWordsAndStatusRowsComeFromTheirCells) {
  EngineHarness h;
  auto parent = Node::Create();
  Sprite* crit = ShowHitNotice(parent.get(), NoticeWord::kCritical, {0, 0}, 1, 1);
  // The word is a child of the notice, so its cell is read from there and not from the returned
  // sprite.
  auto* word = dynamic_cast<Sprite*>(crit->Children().front().get());
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->TextureRect().x, 194);
  EXPECT_EQ(ShowStatusNotice(parent.get(), StatusWord::kAttackDown, {0, 0})->TextureRect().y, 88);
  EXPECT_EQ(MakeStatusIcon(StatusIcon::kHiding)->TextureRect().x, 124);
}

TEST(MonsterSprite, CarriesItsStatsAndShowsItsKindsCell) {
  EngineHarness h;
  auto boss = Monster::createMonster(10, 4, nullptr, 3);
  EXPECT_EQ(boss->hp, 99999);
  EXPECT_EQ(boss->kind, 4);
  EXPECT_EQ(boss->TextureRect().x, 256);
  EXPECT_EQ(boss->TextureRect().y, 256);
  EXPECT_EQ(boss->ContentSize().width, 256);
  // Level 11 has no monster, yet the call still returns an object, with HP 0, and not null.
  auto none = Monster::createMonster(11, 1, nullptr, 1);
  EXPECT_EQ(none->hp, 0);
}

}  // namespace
}  // namespace dd
