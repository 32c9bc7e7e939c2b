#include "platform/sdl/sdl_renderer.h"

#include <cmath>
#include <vector>

#include "platform/sdl/design_mapping.h"
#include "platform/sdl/sdl_blend.h"
#include "platform/sdl/sdl_texture.h"

namespace dd {

namespace {

// SDL's software renderer (2.26) crashes when one textured triangle covers a large part of a big
// output, as a stretched background does on a phone-sized screenshot. Quads longer than this on a
// side therefore go out as a grid of smaller ones that follows the quad exactly.
constexpr float kLongestCellSide = 256.0f;
constexpr int kMostCellsPerSide = 64;

int CellsAlong(const SDL_FPoint& from, const SDL_FPoint& to) {
  const float length = std::hypot(to.x - from.x, to.y - from.y);
  // Written so that a side of no length, of infinite length or not a number at all is safe.
  if (!(length > kLongestCellSide)) return 1;
  if (!(length < kLongestCellSide * kMostCellsPerSide)) return kMostCellsPerSide;
  return static_cast<int>(std::ceil(length / kLongestCellSide));
}

// The point at (s, t) of the quad whose corners are, in order, (0, 0), (0, 1), (1, 0), (1, 1).
SDL_Vertex PointOf(const SDL_Vertex corner[4], float s, float t) {
  const float w[4] = {(1 - s) * (1 - t), (1 - s) * t, s * (1 - t), s * t};
  SDL_Vertex point = corner[0];
  point.position = {0, 0};
  point.tex_coord = {0, 0};
  for (int i = 0; i < 4; ++i) {
    point.position.x += w[i] * corner[i].position.x;
    point.position.y += w[i] * corner[i].position.y;
    point.tex_coord.x += w[i] * corner[i].tex_coord.x;
    point.tex_coord.y += w[i] * corner[i].tex_coord.y;
  }
  return point;
}

void DrawGrid(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex corner[4]) {
  const int across = CellsAlong(corner[0].position, corner[2].position);
  const int down = CellsAlong(corner[0].position, corner[1].position);
  std::vector<SDL_Vertex> points;
  points.reserve(static_cast<std::size_t>((across + 1) * (down + 1)));
  for (int i = 0; i <= across; ++i) {
    for (int j = 0; j <= down; ++j) {
      points.push_back(PointOf(corner, static_cast<float>(i) / static_cast<float>(across),
                               static_cast<float>(j) / static_cast<float>(down)));
    }
  }
  std::vector<int> indices;
  indices.reserve(static_cast<std::size_t>(6 * across * down));
  for (int i = 0; i < across; ++i) {
    for (int j = 0; j < down; ++j) {
      const int topLeft = i * (down + 1) + j;
      const int bottomLeft = topLeft + 1;
      const int topRight = topLeft + down + 1;
      const int bottomRight = topRight + 1;
      indices.insert(indices.end(),
                     {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
    }
  }
  SDL_RenderGeometry(renderer, texture, points.data(), static_cast<int>(points.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

}  // namespace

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
  if (CellsAlong(vertices[0].position, vertices[2].position) > 1 ||
      CellsAlong(vertices[0].position, vertices[1].position) > 1) {
    DrawGrid(renderer_, sdlTexture, vertices);
    return;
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
