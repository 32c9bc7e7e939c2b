/*
 * Checks that FormatText fills printf-style fields and returns long text uncut.
 */
#include "platform/text_format.h"

#include <gtest/gtest.h>

#include <string>

namespace dd {
namespace {

TEST(FormatText, FillsTheFormatAndKeepsTextOfAnyLength) {
  EXPECT_EQ(FormatText("%02d", 7), "07");
  EXPECT_EQ(FormatText("CON : %d/%d", 3, 12), "CON : 3/12");
  EXPECT_EQ(FormatText("no fields"), "no fields");
  EXPECT_EQ(FormatText(""), "");
  const std::string name(300, 'x');
  // The plus sign is literal text, so -5 prints as +-5.
  EXPECT_EQ(FormatText("%s: +%d", name.c_str(), -5), name + ": +-5");
}

}  // namespace
}  // namespace dd
