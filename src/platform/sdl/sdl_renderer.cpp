#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/desktop/design_mapping.h"
#include "platform/sdl/sdl_blend.h"
#include "platform/sdl/sdl_texture.h"

namespace dd {

namespace {

// SDL's software renderer (2.26) overflows, and crashes, once a textured triangle's doubled
// area in output pixels times the larger side of its texture reaches about 2^29, whatever part
// of the texture it shows: a stretched background on a phone-sized screenshot does. Only such
// quads go out as a grid of smaller ones that follows the quad exactly; half the limit leaves a
// margin. Solid quads have no such limit.
constexpr double kMostAreaTimesTextureSide = 268435456.0;  // 2^28
constexpr int kMostCellsPerSide = 64;

double DoubledArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// How many cells along each side the quad needs; 1 when it is safe whole.
int CellsPerSide(const SDL_Vertex corner[4], int textureSide) {
  if (textureSide <= 0) return 1;
  const double area =
      std::max(DoubledArea(corner[0].position, corner[1].position, corner[2].position),
               DoubledArea(corner[2].position, corner[1].position, corner[3].position));
  const double load = area * static_cast<double>(textureSide) / kMostAreaTimesTextureSide;
  // Written so that a quad of no size, of infinite size or not a number at all is safe.
  if (!(load >= 1.0)) return 1;
  const double cells = std::ceil(std::sqrt(load));
  return cells < kMostCellsPerSide ? static_cast<int>(cells) : kMostCellsPerSide;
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

void DrawGrid(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex corner[4], int cells) {
  const int across = cells;
  const int down = cells;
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
    const auto* deferred = maker_ ? dynamic_cast<const DeferredTexture*>(texture) : nullptr;
    if (deferred) texture = deferred->MadeBy(*maker_);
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
  const int cells =
      CellsPerSide(vertices, texture ? std::max(texture->Width(), texture->Height()) : 0);
  if (cells > 1) {
    DrawGrid(renderer_, sdlTexture, vertices, cells);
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
