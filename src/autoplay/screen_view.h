#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/run_view.h"
#include "platform/engine/geometry.h"
#include "screen/notice_box.h"

namespace dd {

class Director;
class Node;

// A button the player can press now: a shown, enabled item of a menu that takes touches. Its
// picture is known only when it is one the autopilot has learnt to recognise.
struct ViewButton {
  std::string picture;  // file name, or "" when not recognised
  Rect cell;            // the picture's cell in that file
  int tag = -1;
  int order = 0;  // place among the items of its menu, from 0
  Vec2 centre;    // design points
  bool onScreen = false;
};

// A recognised picture shown on screen (stars, the hunchback...).
struct ViewPicture {
  std::string picture;
  Rect cell;
  Vec2 centre;
};

// What the autopilot may know: the screen as a player sees it — the scene, the run's fields, the
// buttons, pictures and texts on show — and nothing of what is yet to come.
struct ScreenView {
  std::string scene;
  bool transition = false;
  std::optional<RunView> run;
  std::vector<ViewButton> buttons;
  std::vector<ViewPicture> pictures;
  std::vector<std::string> texts;    // text labels
  std::vector<std::string> numbers;  // digit-atlas labels (gold, counters)

  const ViewButton* Button(const std::string& picture, float cellX, float cellY) const;
  std::vector<const ViewButton*> Buttons(const std::string& picture) const;
  bool Shows(const std::string& picture, float cellX, float cellY) const;
  // The first shown text that contains `part`, or nullptr.
  const std::string* Text(const std::string& part) const;
};

// The pictures the autopilot looks for on screen.
namespace pictures {
constexpr const char* kAnswers = kAnswerSheet;
constexpr const char* kCommonButtons = "img_btn_common(62x66).png";
constexpr const char* kShopIcons = "img_shop_icon01(105x105).png";
constexpr const char* kSkillIcons = "img_icon_skill01(74x75).png";
constexpr const char* kItemButtons = "img_itembtn_small(81x36).png";
constexpr const char* kStars = "img_star01(37x36).png";
constexpr const char* kHunchback = "img_event_99(230x210).png";
constexpr const char* kItems = "img_item_equipments(74x74).png";  // frames on the top row
}  // namespace pictures

// Reads the running scene of the director, the run's fields included when it is a run.
ScreenView ReadScreen(const Director& director);

}  // namespace dd
