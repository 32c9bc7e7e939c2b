/*
 * Plays the ending on a timer that touches cannot shorten. Init starts the music, puts one picture
 * and the story lines on the black board the prologue also uses, and sets a delay as long as the
 * whole script. When the delay runs out, EndThisScene switches to the hub and records the win in
 * the store.
 */
#include "title/ending_scene.h"

#include "platform/engine/screen_scene.h"
#include "platform/key_value_store.h"
#include "platform/services.h"
#include "screen/scene_switch.h"
#include "state/data_keys.h"
#include "state/game_sound.h"
#include "title/ending_scene_timeline.h"
#include "title/opening_scene.h"

namespace dd {

std::shared_ptr<Scene> EndingScene::scene() {
  return SceneOfScreen<EndingScene>("EndingScene");
}

std::shared_ptr<EndingScene> EndingScene::create() {
  return CreateScreenLayer<EndingScene>();
}

bool EndingScene::Init() {
  PlayMusic("bg_ending.mp3");
  auto board = MakeStoryBoard();
  auto picture = Sprite::Create("img_game_ending.png");
  picture->SetPosition(480 * 0.5f, 550);
  board->AddChild(std::move(picture));
  AddStoryLines(board.get(), kEndingLines, kEndingLineCount);
  AddChild(std::move(board));
  SetTouchEnabled(true);

  // The last line ends at 14.6 + 0.8 + 2.0 + 0.8 = 18.2 seconds, so the scene leaves then;
  // retiming the table moves this moment with it.
  RunAction(Sequence::Create({DelayTime::Create(StoryLength(kEndingLines, kEndingLineCount)),
                              CallFunc::Create([this] { EndThisScene(); })}));
  return true;
}

void EndingScene::EndThisScene() {
  SwitchScene("RankScene", kEndingFadeToHub);
  // Without a store the scene still leaves, but the win is not recorded.
  if (KeyValueStore* store = Platform().store) store->SetBool(keys::GameClearOk(), true);
}

}  // namespace dd
