/*
 * Calls Make at most once per texture, remembering a null result too.
 */
#include "platform/desktop/deferred_texture.h"

namespace dd {

const Texture* DeferredTexture::MadeBy(PictureMaker& maker) const {
  if (!tried_) {
    tried_ = true;
    made_ = Make(maker);
  }
  return made_.get();
}

}  // namespace dd
