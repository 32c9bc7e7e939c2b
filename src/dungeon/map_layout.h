#pragma once

// Tags that more than one map screen file uses to find the same node.
namespace dd::map_layout {

// Children of the map stage.
constexpr int kNoticeTag = 16;
constexpr int kHunchbackTag = 18;
constexpr int kPubNoticeTag = 0;

// Children of the result panel.
constexpr int kBackTag = 0;
constexpr int kShopTag = 1;

}  // namespace dd::map_layout
