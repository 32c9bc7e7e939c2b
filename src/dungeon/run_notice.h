#pragma once

#include <string>
#include <utility>
#include <vector>

#include "screen/notice_box.h"

namespace dd {

// The texts of the run's notices lie over everything else a notice carries.
inline constexpr int kRunNoticeTextZ = 2;

// A block of a run notice's text, size 16, broken to fit its box when it has one.
inline NoticeText RunNoticeText(std::string text, Vec2 at, Size box,
                                TextAlignH align = TextAlignH::kLeft) {
  return {std::move(text), at, 16, box, align, TextAlignV::kTop, "", kRunNoticeTextZ};
}

// The pub's buttons stand level with its texts.
inline NoticeAnswers PubAnswers(Vec2 at, float padding, std::vector<NoticeAnswer> buttons) {
  return {at, std::move(buttons), padding, kRunNoticeTextZ};
}

}  // namespace dd
