#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <utility>

#include "platform/desktop/deferred_texture.h"
#include "platform/engine/renderer.h"

namespace dd {

// Draws the game's quads through an SDL renderer: a window's, or a software renderer on a
// surface for screenshots. The design area fills the whole output.
// Destroy this before the SDL renderer it draws with.
class SdlRenderer final : public Renderer {
 public:
  // `present` shows each finished frame (a window); a surface only needs the drawing flushed.
  SdlRenderer(SDL_Renderer* renderer, bool present);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(Color4B clear) override;
  void DrawQuad(const Texture* texture, const Quad& quad, Color4B color, BlendFunc blend) override;
  void EndFrame() override;

  // Deferred textures (a run with no window) are drawn as the pictures this makes of them;
  // without a maker they are not drawn.
  void SetPictureMaker(PictureMaker* maker) { maker_ = maker; }

  SDL_Renderer* Sdl() const { return renderer_; }
  // After the device was reset (a phone's graphics context lost in the background) every
  // texture must be made again: pictures upload themselves anew on their next draw.
  void ForgetTextures() { alive_ = std::make_shared<int>(0); }

 private:
  SDL_BlendMode ModeFor(BlendFunc blend);

  SDL_Renderer* renderer_;
  bool present_;
  std::shared_ptr<void> alive_;
  PictureMaker* maker_ = nullptr;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  // Whether the renderer took each custom mode; asked once per mode, not once per quad.
  std::map<std::pair<BlendFactor, BlendFactor>, bool> customTaken_;
};

}  // namespace dd
