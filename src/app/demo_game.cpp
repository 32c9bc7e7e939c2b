/*
 * Provides a small game that can stand behind the same hooks as the real one. Each scene it builds
 * holds one DemoLayer and differs only in its class name, which is also what decides whether a run
 * state is reported. A touch shows the marker, moves it and hides it again on release.
 */
#include "app/demo_game.h"

#include "app/command_line.h"
#include "dungeon/run_state_json.h"
#include "platform/audio.h"
#include "platform/engine/sprite.h"
#include "platform/host.h"
#include "platform/services.h"
#include "state/info.h"

namespace dd {

std::shared_ptr<Scene> DemoLayer::CreateScene(const std::string& className) {
  auto scene = Scene::Create(className);
  auto layer = std::make_shared<DemoLayer>();
  layer->Init();
  scene->AddChild(layer);
  return scene;
}

void DemoLayer::Init() {
  SetContentSize({320.0f, 480.0f});
  AddChild(LayerColor::Create({24, 20, 40, 255}, 320.0f, 480.0f));
  // The picture is 480 by 800 and the layer 320 by 480, so it shrinks by about 0.67 across and 0.6
  // down to fill the layer exactly.
  auto title = Sprite::Create("img_title01.png", Rect{0, 0, 480, 800});
  title->SetAnchorPoint({0.0f, 0.0f});
  title->SetScale(320.0f / 480.0f, 480.0f / 800.0f);
  AddChild(title);
  auto marker = LayerColor::Create({255, 220, 80, 200}, 16.0f, 16.0f);
  marker->SetVisible(false);
  marker_ = AddChild(marker, 5);
  if (Audio* audio = Platform().audio) audio->PlayMusic("bg_title_opening.mp3", true);
  SetTouchEnabled(true);
}

bool DemoLayer::TouchBegan(Vec2 point) {
  marker_->SetVisible(true);
  TouchMoved(point);
  if (Host* host = Platform().host) host->CallStatic("showIntersAd");
  return true;
}

void DemoLayer::TouchMoved(Vec2 point) {
  // Half of the marker's 16 units, which centres it on the touch: a touch at (100, 200) places it
  // at (92, 192).
  marker_->SetPosition(point.x - 8.0f, point.y - 8.0f);
}

void DemoLayer::TouchEnded(Vec2 point) {
  TouchMoved(point);
  marker_->SetVisible(false);
}

std::shared_ptr<Scene> DemoGameHooks::FirstScene() {
  return DemoLayer::CreateScene("LoadingLayer");
}

std::shared_ptr<Scene> DemoGameHooks::BuildScene(const std::string& className) {
  // Accepts the same names as --start; any other name gives null.
  for (const std::string& known : StartableScenes()) {
    if (known == className) return DemoLayer::CreateScene(className);
  }
  return nullptr;
}

std::optional<nlohmann::json> DemoGameHooks::RunState(Scene& running) {
  if (running.ClassName() != "MapLayer") return std::nullopt;
  // The demo has no run of its own; a fresh one shows the fields a run reports.
  return RunStateJson(NewRunState(g_Info), g_Info.dungeonArea, {}, {});
}

}  // namespace dd
