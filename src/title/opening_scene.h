#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/engine.h"
#include "title/opening_scene_timeline.h"

namespace dd {

// The prologue: three pictures and seven lines of story on a fixed timeline, then the hub.
// Touches do nothing; the title music started before it goes on.
class OpeningScene : public Layer {
 public:
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<OpeningScene> create();
  bool Init();

  void ChangePrologueImage(Node* picture);
  void ChangePrologueImage2(Node* picture);
  void ChangeScene();

  bool TouchBegan(Vec2) override { return true; }

 private:
  TexturePtr pictures_[3];
};

// The black board both story scenes are drawn on, scaled to the window.
std::shared_ptr<Sprite> MakeStoryBoard();
// Adds the lines to the board, all in one place, each on its own run.
void AddStoryLines(Node* board, const StoryLine* lines, std::size_t count);

}  // namespace dd
