#include "screen/save_notice.h"

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/key_value_store.h"
#include "screen/notice_box.h"
#include "screen/stage.h"

namespace dd {
namespace {

constexpr std::size_t kLongText = 48;
// Above every layer a screen builds.
constexpr int kOnTop = 1 << 20;

}  // namespace

void ShowSaveNotice(Scene& scene, Size designSize, const std::string& text) {
  scene.RemoveChildByTag(kSaveNoticeTag);
  // Drawn in stage points like every screen, so it has the same size and place on each.
  auto stage = Node::Create();
  stage->SetAnchorPoint({0, 0});
  const Vec2 scale = StageScale(designSize);
  stage->SetScale(scale.x, scale.y);
  // Room for three lines above the button; a longer sentence (a recovered save) is set smaller.
  const float size = text.size() > kLongText ? 15 : 18;
  Node* holder = stage.get();
  ShowNotice(*stage, {kStageCentre}, {{text, {50, 48}, size, {190, 76}, TextAlignH::kCenter}},
             {{240, 30}, {{NoticeButton::kOk, [holder](Node*) { holder->RemoveFromParent(); }}}});
  scene.AddChild(std::move(stage), kOnTop, kSaveNoticeTag);
}

void WatchForFailedSaves(Director& director, KeyValueStore& store) {
  director.SetAfterStep([&director, &store] {
    Scene* scene = director.RunningScene();
    if (!scene) return;
    const std::string text = store.TakeFailureNotice();
    if (!text.empty()) ShowSaveNotice(*scene, director.DesignSize(), text);
  });
}

}  // namespace dd
