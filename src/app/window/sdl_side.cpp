#include "app/sdl_side.h"

#include <SDL.h>

#include <memory>

#include "app/window/run_window.h"
#include "autoplay/chart/chart.h"
#include "platform/sdl/offscreen_canvas.h"

namespace dd {
namespace {

class Side final : public SdlSide {
 public:
  int RunInWindow(const CommandLine& options, GameHooks& game,
                  const std::function<void()>& shown) override {
    return dd::RunInWindow(options, game, shown);
  }

  bool Shot(const Director& director, int width, int height,
            const std::vector<std::string>& assetFolders, const std::string& file,
            std::string* error) override {
    // One canvas for every shot of the run: its pictures are made once, on their first draw.
    if (!canvas_ || width != width_ || height != height_) {
      canvas_.reset();
      canvas_ = std::make_unique<OffscreenCanvas>(width, height, assetFolders);
      width_ = width;
      height_ = height;
    }
    if (!canvas_->Ready(error)) return false;
    canvas_->Draw(director);
    return canvas_->SavePng(file, error);
  }

  bool DrawChart(const std::vector<RunRecord>& runs, const std::string& title,
                 const std::string& file, std::string* error) override {
    return dd::DrawChart(runs, title, file, error);
  }

  void Quit() override {
    canvas_.reset();
    SDL_Quit();
  }

 private:
  std::unique_ptr<OffscreenCanvas> canvas_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace
}  // namespace dd

// What the game looks up in the module once it has loaded it.
extern "C" dd::SdlSide* DiceDelveSdlSide() {
  // Never destroyed: SDL is let go by Quit, not by whatever order the program ends in.
  static dd::Side* side = new dd::Side();
  return side;
}
