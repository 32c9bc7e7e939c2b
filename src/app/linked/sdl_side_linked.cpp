#include "app/sdl_side.h"

extern "C" dd::SdlSide* DiceDelveSdlSide();

namespace dd {

// Test programs link the SDL side in, and use it as the game uses its module.
SdlSide* LoadSdlSide(std::string*) {
  return DiceDelveSdlSide();
}

void QuitSdlSide() {
  DiceDelveSdlSide()->Quit();
}

}  // namespace dd
