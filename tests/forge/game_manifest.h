#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../tools/asset_forge/manifest.h"

namespace dd::forge {

// The game's own manifest from the source tree; a parse error fails the test that reads it.
inline Manifest GameManifest() {
  std::ifstream in(DD_TEST_SOURCE_DIR "/tools/asset_forge/manifest.txt");
  Manifest m;
  std::string error;
  EXPECT_TRUE(ParseManifest(in, &m, &error)) << error;
  return m;
}

}  // namespace dd::forge
