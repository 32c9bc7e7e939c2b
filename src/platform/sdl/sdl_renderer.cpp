#include "platform/sdl/sdl_renderer.h"

#include "platform/sdl/design_mapping.h"
#include "platform/sdl/sdl_blend.h"
#include "platform/sdl/sdl_texture.h"

namespace dd {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool present)
    : renderer_(renderer), present_(present), alive_(std::make_shared<int>(0)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(Color4B clear) {
  SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
}

SDL_BlendMode SdlRenderer::ModeFor(BlendFunc blend) {
  const SDL_BlendMode composed = ComposeBlendMode(blend);
  if (composed == SDL_BLENDMODE_BLEND || composed == SDL_BLENDMODE_NONE) return composed;
  const auto key = std::make_pair(blend.src, blend.dst);
  auto known = customTaken_.find(key);
  if (known == customTaken_.end()) {
    // Drawing colour takes the same modes as textures on every SDL renderer, so one probe
    // answers for both.
    const bool taken = SDL_SetRenderDrawBlendMode(renderer_, composed) == 0;
    known = customTaken_.emplace(key, taken).first;
  }
  return known->second ? composed : NearestStandardBlendMode(blend);
}

void SdlRenderer::DrawQuad(const Texture* texture, const Quad& quad, Color4B color,
                           BlendFunc blend) {
  const SDL_BlendMode mode = ModeFor(blend);
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    // Only pictures of our own graphics source can be drawn here.
    const auto* ours = dynamic_cast<const SdlTexture*>(texture);
    sdlTexture = ours ? ours->On(renderer_, alive_) : nullptr;
    if (!sdlTexture) return;
    SDL_SetTextureBlendMode(sdlTexture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }

  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = DesignToOutput(quad.v[i].position, outputWidth_, outputHeight_);
    vertices[i].position = {p.x, p.y};
    vertices[i].color = {color.r, color.g, color.b, color.a};
    vertices[i].tex_coord = {quad.v[i].texCoord.x, quad.v[i].texCoord.y};
  }
  static const int kIndices[6] = {0, 1, 2, 2, 1, 3};
  SDL_RenderGeometry(renderer_, sdlTexture, vertices, 4, kIndices, 6);
}

void SdlRenderer::EndFrame() {
  if (present_) {
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
  }
}

}  // namespace dd
