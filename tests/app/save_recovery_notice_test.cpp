// A player who starts from the menu sees what became of a damaged save on the first screen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/start_up.h"
#include "platform/engine/label.h"
#include "screen/save_notice.h"
#include "state/data_keys.h"
#include "state/info.h"
#include "state/record_loader.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// Searches depth first and returns the first label met, so it gives the notice's text only while
// that label comes before those of its buttons. A null root or a tree without labels gives an
// empty text.
std::string NoticeText(const Node* root) {
  if (!root) return "";
  for (const auto& child : root->Children()) {
    if (auto* label = dynamic_cast<const Label*>(child.get())) return label->String();
    const std::string inner = NoticeText(child.get());
    if (!inner.empty()) return inner;
  }
  return "";
}

struct RecoveryCase {
  const char* name;
  bool lastGood;
  const char* notice;
};

TEST(SaveRecoveryNotice, TheTitleTellsOnceWhatBecameOfADamagedSave) {
  const RecoveryCase cases[] = {
      {"restored", true, "Your save was damaged; the last good copy was restored."},
      {"started anew", false,
       "Your save was damaged and no good copy was left; a new game was started."},
  };
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::GameHarness game;
    Info info;
    InitialiseRecord(info, *game.store);
    game.store->SetInt(keys::Money(), 4242);
    // Closing and opening the store again is what makes the copy, so the 4242 must be written
    // before this.
    game.ReopenStore();  // the last good copy now holds the played game
    // The store is closed before its file is overwritten, so that no open connection still holds
    // or rewrites the old contents.
    game.store.reset();
    std::ofstream(game.StorePath(), std::ios::trunc) << std::string(8192, 'x');
    // With the copy gone too, recovery has nothing to restore and must take the new-game path,
    // where the money reads 0 instead of 4242.
    if (!c.lastGood) std::filesystem::remove(game.StorePath() + ".last-good");
    game.ReopenStore();

    std::unique_ptr<GameHooks> hooks = MakeGameHooks();
    std::string error;
    ASSERT_TRUE(LaunchFirstScene(CommandLine{}, *hooks, game.engine->director, &error)) << error;
    game.engine->Frames(1);
    // One frame has run by now, and the notice must hang directly under the running scene, since
    // the tag is looked up among its children.
    Node* notice = game.engine->director.RunningScene()->GetChildByTag(kSaveNoticeTag);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(NoticeText(notice), c.notice);
    EXPECT_EQ(game.store->GetInt(keys::Money()), c.lastGood ? 4242 : 0);
    // Told once: closed, it does not come back.
    notice->RemoveFromParent();
    // Three more frames give the scene the chance to put the notice up again if it had not noted
    // that it was told.
    game.engine->Frames(3);
    EXPECT_EQ(game.engine->director.RunningScene()->GetChildByTag(kSaveNoticeTag), nullptr);
  }
}

}  // namespace
}  // namespace dd
