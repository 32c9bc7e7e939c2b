// Panels, bars and gauges: the frames the game lays its labels and buttons on. Positions
// inside a panel follow where the game puts its children (measured from the lower-left corner
// in the game, so from the bottom here).

#include <cmath>

#include "canvas.h"
#include "icons.h"
#include "painters.h"

namespace dd::forge {

namespace {

using namespace palette;

// The common frame: dark stone, a gold rim and a thin inner line.
void Frame(cairo_t* cr, double x, double y, double w, double h, double radius = 12) {
  // A stroke is centred on its path, so insetting by 1.5 keeps the 3 wide rim exactly within the
  // given rectangle instead of spilling over its edge.
  RoundRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius);
  VerticalGradient(cr, y, y + h, Hex(0x2e2622), Hex(0x1a1412));
  // The preserving fill keeps the path, so the gold rim can be stroked along the same outline. A
  // plain fill would clear it and the stroke would draw nothing.
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The inner line sits 6 in from the edge, so its corners need a smaller radius to run roughly
  // parallel to the rim: 12 becomes 7, 20 becomes 15. The floor of 2 stops a small radius from
  // reaching zero or below.
  RoundRect(cr, x + 6, y + 6, w - 12, h - 12, std::max(2.0, radius - 5));
  SetColor(cr, kGoldDeep, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A sunken socket that something sits in.
void Socket(cairo_t* cr, double x, double y, double w, double h, double radius = 8) {
  RoundRect(cr, x, y, w, h, radius);
  // At 0.8 opacity a little of the panel underneath still shows through, so sockets must be
  // painted after the frame or background they sink into.
  SetColor(cr, Hex(0x0c0908), 0.8);
  cairo_fill_preserve(cr);
  SetColor(cr, kStoneLit, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// minSize: the size below which the words are narrowed rather than shrunk (0: shrink freely).
void Label(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
           Rgb colour = kGold, Align align = Align::kLeft, double minSize = 0) {
  TextStyle t;
  t.size = h;
  t.minSize = minSize;
  t.fill = colour;
  t.outline = 1.2;
  t.align = align;
  FitText(cr, text, x, y, w, h, t);
}

// Puts a rivet at each corner by pairing both x positions with both y positions. The inset is
// measured to the rivet's centre, and the radius is 3, so an inset of 10 leaves 7 clear to the
// edge.
void Rivets(cairo_t* cr, double w, double h, double inset) {
  for (double x : {inset, w - inset})
    for (double y : {inset, h - inset}) {
      cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
      SetColor(cr, kGoldDeep);
      cairo_fill(cr);
    }
}

void Hud(cairo_t* cr, double w, double h) {
  RoundRect(cr, 0, -20, w, h + 20, 18);
  VerticalGradient(cr, 0, h, Hex(0x3a302a), Hex(0x221a16));
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Rivets(cr, w, h, 10);
  // Score and gold plates along the top; their numbers are laid on at x 146 and up to 458.
  Socket(cr, 70, 12, 190, 30);
  Label(cr, "SCORE", 76, 17, 62, kReadableCaption, kGold, Align::kLeft, kReadableCaption);
  Socket(cr, 276, 12, 190, 30);
  DrawIcon(cr, "coins", 294, 27, 24);
  // The hero's portrait, bars and the waiting partner's corner.
  Socket(cr, 18, 66, 67, 70, 10);
  Socket(cr, 165, 58, 44, 44, 8);
  // HP and MP bars lie at x 100, y 106 and 119; a heart and a drop mark them.
  Socket(cr, 97, 104, 187, 30, 4);
  DrawIcon(cr, "heart", 90, 112.5, 12);
  Rgb mana = kMana;
  DrawIcon(cr, "drop", 90, 125.5, 12, &mana);
}

void Controls(cairo_t* cr, double w, double h) {
  // The mirror image of Hud: the shape runs 20 past the bottom of the cell, so the lower corners
  // fall outside and the rounded ones appear at the top.
  RoundRect(cr, 0, 0, w, h + 20, 18);
  VerticalGradient(cr, 0, h, Hex(0x2a221e), Hex(0x3a302a));
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Rivets(cr, w, h, 10);
  // Sockets for the left button (pub exit, chance) and the action button.
  Socket(cr, 20, 10, 177, 98, 16);
  // The two sockets share an edge: the first spans x 20 to 197 and this one 197 to 463. Changing
  // one width means moving the other.
  Socket(cr, 197, 10, 266, 98, 16);
  // The divider runs 20 below the sockets, which end at y 108.
  cairo_move_to(cr, 30, 128);
  cairo_line_to(cr, w - 30, 128);
  SetColor(cr, kGoldDeep, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void ItemInfo(cairo_t* cr, double w, double h) {
  Frame(cr, 0, 0, w, h, 16);
  Socket(cr, 27, 51, 109, 109, 12);
  // The price is written low down at x 120 to 170, so the divider stops above it.
  cairo_move_to(cr, 146, 30);
  cairo_line_to(cr, 146, h - 66);
  SetColor(cr, kGoldDeep, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  DrawIcon(cr, "coins", 104, 232, 26);
}

void ItemBag(cairo_t* cr, double w, double h) {
  Frame(cr, 0, 0, w, h, 20);
  for (int i = 0; i < 3; ++i) Socket(cr, 22 + i * 105 + 3, 22, 99, 99, 14);
  Label(cr, "ITEM BAG", 350, 30, 110, 22);
  Label(cr, "Tap to use", 350, 58, 110, kReadableCaption, Darker(kParchment, 0.1), Align::kLeft,
        kReadableCaption);
  DrawIcon(cr, "bag", 405, 100, 40);
  cairo_move_to(cr, 24, 140);
  cairo_line_to(cr, w - 24, 140);
  SetColor(cr, kGoldDeep, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Each row's name stands left of its button; the game's menu centres the three buttons at
// x 185, y 49, 97 and 145 from the top.
void Option(cairo_t* cr, double w, double h) {
  Frame(cr, 0, 0, w, h, 14);
  Label(cr, "OPTIONS", 20, 8, 150, 22);
  const char* rows[] = {"SOUND", "RESET HERO", "SPEED"};
  for (int i = 0; i < 3; ++i) Label(cr, rows[i], 22, 41 + 48 * i, 116, 16, kParchment);
  cairo_arc(cr, 250, 35, 14, 0, 2 * M_PI);
  SetColor(cr, Hex(0x7a1418));
  cairo_fill(cr);
  DrawIcon(cr, "cross", 250, 35, 18);
}

void Credits(cairo_t* cr, double w, double h) {
  Frame(cr, 0, 0, w, h, 18);
  Label(cr, "CREDITS", 0, 18, w, 30, kGold, Align::kCenter);
  const char* lines[] = {"DICE DELVE", "Game design, code, pictures and sounds",
                         "by the Dice Delve team", "Fonts: DejaVu Sans", "Thank you for playing!"};
  // The loop bound must match the number of strings in the array. Rows are 34 apart, from y 64 to
  // 200, and the first is larger and gold because it serves as the heading.
  for (int i = 0; i < 5; ++i)
    Label(cr, lines[i], 20, 64 + i * 34, w - 40, i == 0 ? 24 : 18, i == 0 ? kGold : kParchment,
          Align::kCenter);
  Label(cr, "touch to close", 0, h - 34, w, 14, Darker(kParchment, 0.4), Align::kCenter);
}

void BattleReward(cairo_t* cr, double w, double h) {
  Frame(cr, 0, 0, w, h, 16);
  DrawIcon(cr, "coins", 110, 62, 96);
  Label(cr, "REWARD", 40, 112, 140, 20);
  Socket(cr, 190, 14, 214, 54, 10);
}

void BagRow(cairo_t* cr, double w, double h) {
  RoundRect(cr, 1, 1, w - 2, h - 2, 8);
  SetColor(cr, Hex(0x241c18));
  cairo_fill(cr);
  // The slot centres lie at x 53, 137, 221, 305 and 389, and subtracting 38 turns each into the
  // left edge of a 76 wide socket. The horizontal places are fixed, while the vertical one follows
  // the cell height.
  for (int i = 0; i < 5; ++i) Socket(cr, 53 + 84 * i - 38, h / 2 - 38, 76, 76, 10);
}

void Selection(cairo_t* cr, double w, double h) {
  // The glow and border are drawn without an opaque fill, so whatever lies beneath the selection
  // stays visible through its middle.
  RadialGlow(cr, w / 2, h / 2, w * 0.6, kGold, 0.25);
  RoundRect(cr, 3, 3, w - 6, h - 6, 10);
  SetColor(cr, Hex(0xffe27a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void TreasureSlot(cairo_t* cr, double w, double h) {
  RoundRect(cr, 2, 2, w - 4, h - 4, 14);
  VerticalGradient(cr, 0, h, Hex(0x3a2e26), Hex(0x1e1612));
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldDeep);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The socket leaves 8 above and 20 below. Its middle is therefore at 8 + (h - 28) / 2 = h / 2 -
  // 6, which is where the chest is centred.
  Socket(cr, 10, 8, w - 20, h - 28, 10);
  Rgb wood = Hex(0x5a4a3e);
  DrawIcon(cr, "chest", w / 2, h / 2 - 6, 48, &wood);
}

// Picks the drawing by the cell's first argument. A name that matches nothing does not fail: it
// falls through to the plain frame, so a misspelt panel name shows up as an empty one.
void PaintPanel(cairo_t* cr, const Cell& cell) {
  const std::string& which = cell.Arg(0);
  const double w = cell.width, h = cell.height;
  if (which == "hud") return Hud(cr, w, h);
  if (which == "controls") return Controls(cr, w, h);
  if (which == "item_info") return ItemInfo(cr, w, h);
  if (which == "item_bag") return ItemBag(cr, w, h);
  if (which == "option") return Option(cr, w, h);
  if (which == "credits") return Credits(cr, w, h);
  if (which == "battle_reward") return BattleReward(cr, w, h);
  if (which == "bag_row") return BagRow(cr, w, h);
  if (which == "selection") return Selection(cr, w, h);
  if (which == "treasure_slot") return TreasureSlot(cr, w, h);
  Frame(cr, 0, 0, w, h, 14);  // notice, tip
}

// Using half the height as the corner radius gives fully round ends, the same shape Fill uses, so
// a filled bar follows its trough.
void Trough(cairo_t* cr, double w, double h) {
  RoundRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2);
  SetColor(cr, Hex(0x0c0908));
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldDeep);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Draws the body as a pill shaded from light to dark, then a translucent white streak near the
// top. For a height of 12 the streak starts 4 in from the left and covers y 1.8 to 4.8. The width
// should exceed two thirds of the height, or the streak's width drops to zero or below.
void Fill(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  RoundRect(cr, x, y, w, h, h / 2);
  VerticalGradient(cr, y, y + h, Lighter(c, 0.35), Darker(c, 0.2));
  cairo_fill(cr);
  RoundRect(cr, x + h / 3, y + h * 0.15, w - h * 0.66, h * 0.25, h * 0.12);
  SetColor(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
}

void PaintBar(cairo_t* cr, const Cell& cell) {
  const std::string& which = cell.Arg(0);
  const double w = cell.width, h = cell.height;
  if (which == "hp") return Fill(cr, 0, 0, w, h, kBlood);
  if (which == "mp") return Fill(cr, 0, 0, w, h, kMana);
  if (which == "monster_fill") return Fill(cr, 0, 0, w, h, Hex(0xd8402a));
  // The inset of 2 at the sides and 4 above and below keeps the fill inside the rim of the track
  // it is laid on.
  if (which == "progress_fill") return Fill(cr, 2, 4, w - 4, h - 8, kGold);
  Trough(cr, w, h);  // monster_frame, progress_track
  // Nine ticks divide the track into tenths. The loop skips 0 and 10, which would fall on the
  // rounded ends.
  if (which == "progress_track")
    for (int i = 1; i < 10; ++i) {
      cairo_move_to(cr, w * i / 10, 6);
      cairo_line_to(cr, w * i / 10, h - 6);
      SetColor(cr, kStoneLit, 0.7);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
}

void PaintGauge(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  // The fill covers y 12 to h - 12, while the trough cut below runs from 10 to h - 10, leaving a
  // gap of 2 above and below it.
  if (cell.Arg(0) == "fill") return Fill(cr, 0, 12, w, h - 24, kViolet);
  RoundRect(cr, 2, 4, w - 4, h - 8, 14);
  SetColor(cr, Hex(0x2a221e));
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The trough is cut out: the fill is drawn behind the frame and shows through it.
  RoundRect(cr, 58, 10, 360, h - 20, (h - 20) / 2);
  // Cairo does not keep the path in the saved state, so the outline laid just before is still
  // there to be filled. The save and restore confine the clearing operator to this one fill;
  // without them the icons below would erase pixels instead of painting.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
  DrawIcon(cr, "chest", 30, h / 2, 38);
  DrawIcon(cr, "crown", w - 30, h / 2, 36);
}

void PaintMarker(cairo_t* cr, const Cell& cell) {
  const std::string& which = cell.Arg(0);
  const double w = cell.width, h = cell.height;
  if (which == "start") {
    // A banner on a pole: where the walk began.
    cairo_rectangle(cr, w / 2 - 3, 6, 6, h - 10);
    FillOutlined(cr, kWood, 2);
    cairo_move_to(cr, w / 2 + 3, 8);
    cairo_line_to(cr, w - 4, 18);
    cairo_line_to(cr, w / 2 + 3, 30);
    cairo_close_path(cr);
    FillOutlined(cr, kPoison, 2);
    Ellipse(cr, w / 2, h - 6, 16, 5);
    SetColor(cr, kNight, 0.6);
    cairo_fill(cr);
    return;
  }
  if (which == "goal") {
    cairo_arc(cr, w / 2, h / 2, w / 2 - 1, 0, 2 * M_PI);
    SetColor(cr, Hex(0x6a0a0a));
    cairo_fill(cr);
    DrawIcon(cr, "skull", w / 2, h / 2, w * 0.8);
    return;
  }
  // The hero's token riding the bar.
  cairo_move_to(cr, w / 2, h - 2);
  cairo_line_to(cr, w / 2 - 10, h - 16);
  cairo_line_to(cr, w / 2 + 10, h - 16);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, 2);
  cairo_arc(cr, w / 2, (h - 14) / 2, (h - 14) / 2 - 1, 0, 2 * M_PI);
  FillOutlined(cr, kGold, 2);
  DrawIcon(cr, "hero_emblem", w / 2, (h - 14) / 2, (h - 14) * 0.82);
}

}  // namespace

// Each key names a family of pictures, and the painter registered for it uses the cell's first
// argument to choose the variant.
void AddPanelPainters(PainterTable& table) {
  table["panel"] = PaintPanel;
  table["bar"] = PaintBar;
  table["gauge"] = PaintGauge;
  table["marker"] = PaintMarker;
}

}  // namespace dd::forge
