/*
 * Turns the game's blend functions into SDL blend modes, either exactly or as the nearest standard
 * one. SdlRenderer::ModeFor asks for the exact mode first and falls back to the nearest when the
 * renderer refuses it.
 */
#include "platform/sdl/sdl_blend.h"

namespace dd {
namespace {

SDL_BlendFactor ToSdl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::kZero:
      return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::kOne:
      return SDL_BLENDFACTOR_ONE;
    case BlendFactor::kSrcColor:
      return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::kOneMinusSrcColor:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::kSrcAlpha:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::kOneMinusSrcAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::kDstColor:
      return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::kOneMinusDstColor:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    case BlendFactor::kDstAlpha:
      return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::kOneMinusDstAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
  }
  return SDL_BLENDFACTOR_ONE;
}

bool Is(BlendFunc blend, BlendFactor src, BlendFactor dst) {
  return blend.src == src && blend.dst == dst;
}

}  // namespace

SDL_BlendMode ComposeBlendMode(BlendFunc blend) {
  if (Is(blend, BlendFactor::kSrcAlpha, BlendFactor::kOneMinusSrcAlpha)) {
    return SDL_BLENDMODE_BLEND;
  }
  if (Is(blend, BlendFactor::kOne, BlendFactor::kZero)) return SDL_BLENDMODE_NONE;
  // Colour becomes src * srcFactor + dst * dstFactor; alpha becomes 0 * src + 1 * dst, which is
  // the destination's own.
  return SDL_ComposeCustomBlendMode(ToSdl(blend.src), ToSdl(blend.dst), SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode NearestStandardBlendMode(BlendFunc blend) {
  if (Is(blend, BlendFactor::kOne, BlendFactor::kZero)) return SDL_BLENDMODE_NONE;
  // Modulating gives src * dst. kDstColor with kZero is src * dst + 0, and kZero with kSrcColor is
  // 0 + dst * src, the same product; kDstColor with kSrcColor is twice that and is approximated by
  // it.
  const bool multiplies =
      (blend.src == BlendFactor::kDstColor || blend.src == BlendFactor::kZero) &&
      (blend.dst == BlendFactor::kZero || blend.dst == BlendFactor::kSrcColor);
  if (multiplies) return SDL_BLENDMODE_MOD;
  // The destination survives in full (or nearly, for a screen blend): light is added.
  if (blend.dst == BlendFactor::kOne || blend.dst == BlendFactor::kOneMinusSrcColor) {
    return SDL_BLENDMODE_ADD;
  }
  // What is left includes kOne with kOneMinusSrcAlpha, where the source's alpha decides how much
  // of the destination shows through.
  return SDL_BLENDMODE_BLEND;
}

}  // namespace dd
