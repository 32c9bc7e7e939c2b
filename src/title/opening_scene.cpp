/*
 * Runs the prologue on three independent timelines that start together in Init: the picture's
 * chain of fades, one run for each line of text, and a delay that ends the scene. The picture is a
 * single sprite whose texture is swapped by ChangePrologueImage and then ChangePrologueImage2,
 * each called when a fade-out is over. MakeStoryBoard and AddStoryLines also serve the ending, so
 * a change to them alters both scenes.
 */
#include "title/opening_scene.h"

#include "platform/engine/screen_scene.h"
#include "platform/services.h"
#include "screen/scene_switch.h"
#include "screen/stage.h"

namespace dd {

namespace {

constexpr Rect kPictureRect{0, 0, 472, 386};
constexpr Vec2 kPicturePlace{480 * 0.5f, 550};
constexpr const char* kPictureFiles[3] = {"prologue1(472x386).png", "prologue2.png",
                                          "prologue3.png"};

}  // namespace

std::shared_ptr<Sprite> MakeStoryBoard() {
  auto board = Sprite::Create("img_whiteboard.png", Rect{0, 0, 480, 800});
  // Black tint turns the white sheet into the dark backdrop.
  board->SetColor({0, 0, 0});
  board->SetAnchorPoint({0, 0});
  board->SetPosition(0, 0);
  const Size window = Platform().director->DesignSize();
  const Vec2 scale = StageScale(window);
  board->SetScale(scale.x, scale.y);
  return board;
}

void AddStoryLines(Node* board, const StoryLine* lines, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const StoryLine& line = lines[i];
    auto label =
        Label::Create(line.text, "", 20, Size{300, 200}, TextAlignH::kCenter, TextAlignV::kCenter);
    // Hidden from the start, or the lines would all show at once in the same place while they
    // wait.
    label->SetOpacity(0);
    label->SetPosition(480 * 0.5f, 800 * 0.25f);
    label->RunAction(
        Sequence::Create({DelayTime::Create(line.wait), FadeIn::Create(kStoryFadeIn),
                          DelayTime::Create(line.stay), FadeOut::Create(line.fadeOut)}));
    board->AddChild(std::move(label));
  }
}

std::shared_ptr<Scene> OpeningScene::scene() {
  return SceneOfScreen<OpeningScene>("OpeningScene");
}

std::shared_ptr<OpeningScene> OpeningScene::create() {
  return CreateScreenLayer<OpeningScene>();
}

bool OpeningScene::Init() {
  // All three textures are loaded before the timeline starts, so the later swaps only pick one
  // that is already held.
  for (int i = 0; i < 3; ++i) pictures_[i] = LoadTexture(kPictureFiles[i]);

  auto board = MakeStoryBoard();
  auto picture = Sprite::CreateWithTexture(pictures_[0], kPictureRect);
  picture->SetPosition(kPicturePlace);
  // The first picture is gone at 5.0 + 0.8 = 5.8 seconds. The second then takes 0.8 + 10.0 + 0.8,
  // so the third begins to appear at 17.4 and stays until the scene leaves at 22.0.
  picture->RunAction(
      Sequence::Create({DelayTime::Create(kProloguePicture1Stay), FadeOut::Create(kStoryFade),
                        CallFuncN::Create([this](Node* node) { ChangePrologueImage(node); })}));
  board->AddChild(std::move(picture));
  AddStoryLines(board.get(), kPrologueLines, kPrologueLineCount);
  AddChild(std::move(board));

  // This delay comes from the text alone; longer picture times would not hold the scene open.
  RunAction(Sequence::Create({DelayTime::Create(StoryLength(kPrologueLines, kPrologueLineCount)),
                              CallFunc::Create([this] { ChangeScene(); })}));
  return true;
}

void OpeningScene::ChangePrologueImage(Node* picture) {
  // The sprite has just faded out, so the change of texture is not seen.
  if (auto* sprite = dynamic_cast<Sprite*>(picture)) sprite->SetTexture(pictures_[1]);
  picture->RunAction(
      Sequence::Create({FadeIn::Create(kStoryFadeIn), DelayTime::Create(kProloguePicture2Stay),
                        FadeOut::Create(kStoryFade),
                        CallFuncN::Create([this](Node* node) { ChangePrologueImage2(node); })}));
}

void OpeningScene::ChangePrologueImage2(Node* picture) {
  if (auto* sprite = dynamic_cast<Sprite*>(picture)) sprite->SetTexture(pictures_[2]);
  picture->RunAction(FadeIn::Create(kStoryFadeIn));
}

void OpeningScene::ChangeScene() {
  SwitchScene("RankScene", kPrologueFadeToHub);
}

}  // namespace dd
