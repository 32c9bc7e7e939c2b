#include "screen/save_notice.h"

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/menu.h"
#include "platform/engine/menu_item.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/key_value_store.h"
#include "screen/notice_box.h"
#include "screen/stage.h"

namespace dd {
namespace {

constexpr const char* kButtonSheet = "img_btn_shop01(68x46).png";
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
  auto notice = Sprite::Create(kNoticePicture);
  notice->SetPosition(kStageCentre);
  // Room for three lines above the button; a longer sentence (a recovered save) is set smaller.
  const int size = text.size() > kLongText ? 15 : 18;
  auto label = Label::Create(text, "", size, {190, 76}, TextAlignH::kCenter);
  label->SetAnchorPoint({0, 0});
  label->SetPosition(50, 48);
  notice->AddChild(std::move(label));
  Node* holder = stage.get();
  auto ok = MenuItemImage::Create(Picture(kButtonSheet, {68, 0, 68, 46}),
                                  Picture(kButtonSheet, {68, 46, 68, 46}),
                                  [holder](Node*) { holder->RemoveFromParent(); });
  auto menu = Menu::Create({ok});
  menu->SetPosition(240, 30);
  notice->AddChild(std::move(menu));
  stage->AddChild(std::move(notice));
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
