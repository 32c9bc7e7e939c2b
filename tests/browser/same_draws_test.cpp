// The browser build's generator against the desktop's: the same epoch must deal the same dice,
// so the first draws of a seed must agree. Needs the web build (scripts/web.sh --build-only).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/random.h"

namespace dd {
namespace {

const std::string kDraws = std::string(DD_TEST_SOURCE_DIR) + "/build-web/lrand48-draws.js";

std::string OutputOf(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

TEST(SameDraws, BrowserBuildDealsTheDesktopsDrawsForASeed) {
  ASSERT_EQ(std::system(("test -f " + kDraws).c_str()), 0)
      << kDraws << " is missing: build the site first (bash scripts/web.sh --build-only)";
  for (long seed : {0L, 1L, 1766620800L, 2147483647L}) {
    LibcRng native;
    native.Seed(seed);
    std::string expected;
    for (int i = 0; i < 16; ++i) expected += std::to_string(native.Next()) + "\n";
    EXPECT_EQ(OutputOf("node " + kDraws + " " + std::to_string(seed) + " 16"), expected) << seed;
  }
}

}  // namespace
}  // namespace dd
