// The site a phone fetches on its first visit (the page, the game, its packed assets and the
// save library, all of which the offline copy keeps) stays within what a phone on a slow
// network can take: 8 MB in all and 3 MB of game code. Needs the web build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSite = fs::path(DD_TEST_SOURCE_DIR) / "build-web" / "site";

TEST(SiteBudget, FirstVisitFetchesAtMostEightMegabytes) {
  ASSERT_TRUE(fs::exists(kSite / "dice-delve.wasm"))
      << kSite << " is missing: build the site first (bash scripts/web.sh --build-only)";
  std::uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSite)) {
    if (entry.is_regular_file()) total += entry.file_size();
  }
  EXPECT_LE(total, 8'000'000u) << "the site has grown to " << total << " bytes";
  EXPECT_LE(fs::file_size(kSite / "dice-delve.wasm"), 3'000'000u);
}

}  // namespace
