/*
 * Pins how a BlendFunc, a pair of source and destination factors, becomes an SDL_BlendMode.
 * NearestStandardBlendMode must settle on one of SDL's built-in modes, while ComposeBlendMode must
 * keep apart pairs that the first function merges.
 */
#include "platform/sdl/sdl_blend.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

using F = BlendFactor;

TEST(Blend, TheGameBlendFunctionsFallBackToTheNearestStandardMode) {
  const struct {
    BlendFunc blend;
    SDL_BlendMode nearest;
  } cases[] = {
      {{F::kSrcAlpha, F::kOneMinusSrcAlpha}, SDL_BLENDMODE_BLEND},
      {{F::kOne, F::kOneMinusSrcAlpha}, SDL_BLENDMODE_BLEND},  // premultiplied alpha
      {{F::kOne, F::kOne}, SDL_BLENDMODE_ADD},
      {{F::kSrcAlpha, F::kOne}, SDL_BLENDMODE_ADD},
      {{F::kOne, F::kOneMinusSrcColor}, SDL_BLENDMODE_ADD},  // screen: lightens
      {{F::kDstColor, F::kOne}, SDL_BLENDMODE_ADD},          // lightens by the destination
      {{F::kDstColor, F::kZero}, SDL_BLENDMODE_MOD},
      {{F::kZero, F::kSrcColor}, SDL_BLENDMODE_MOD},
      {{F::kOne, F::kZero}, SDL_BLENDMODE_NONE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestStandardBlendMode(c.blend), c.nearest)
        << static_cast<int>(c.blend.src) << "," << static_cast<int>(c.blend.dst);
  }
}

TEST(Blend, OrdinaryAlphaIsTheStandardModeAndTheRestAreComposed) {
  // An empty initialiser stands for the default factors.
  EXPECT_EQ(ComposeBlendMode({}), SDL_BLENDMODE_BLEND);
  const SDL_BlendMode additive = ComposeBlendMode({F::kOne, F::kOne});
  // Colours add up, while alpha factors zero and one leave the destination's alpha as it was.
  EXPECT_EQ(additive, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                                 SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                 SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD));
  // The table above maps both of these pairs to SDL_BLENDMODE_ADD too; composed, they must stay
  // distinct from plain addition.
  EXPECT_NE(ComposeBlendMode({F::kOne, F::kOneMinusSrcColor}), additive);
  EXPECT_NE(ComposeBlendMode({F::kDstColor, F::kOne}), additive);
}

}  // namespace
}  // namespace dd
