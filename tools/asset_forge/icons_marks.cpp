// Marks: the signs on buttons and status icons.

#include <cmath>

#include "icon_table.h"
#include "icons.h"

namespace dd::forge {

namespace {

using namespace palette;

// Also the base shape for ArrowDown and ArrowLeft, which change the transform and call it.
void ArrowUp(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, 0, -40);
  cairo_line_to(cr, 38, 4);
  cairo_line_to(cr, 14, 4);
  cairo_line_to(cr, 14, 38);
  cairo_line_to(cr, -14, 38);
  cairo_line_to(cr, -14, 4);
  cairo_line_to(cr, -38, 4);
  cairo_close_path(cr);
  FillOutlined(cr, TintOr(tint, kGold), kLine);
}

void ArrowDown(cairo_t* cr, const Rgb* tint) {
  cairo_save(cr);
  // Flipping y turns the arrow over; as its left and right halves match, this looks the same as a
  // half turn.
  cairo_scale(cr, 1, -1);
  // The colour is settled here because ArrowUp would fall back to gold on a null tint. The pointer
  // to the local is used only during the call.
  Rgb c = TintOr(tint, kBlood);
  ArrowUp(cr, &c);
  cairo_restore(cr);
}

void ArrowLeft(cairo_t* cr, const Rgb* tint) {
  cairo_save(cr);
  // A quarter turn anticlockwise takes the tip from (0, -40) to (-40, 0). The tint is passed on as
  // it is, so the default remains ArrowUp's gold.
  cairo_rotate(cr, -M_PI / 2);
  ArrowUp(cr, tint);
  cairo_restore(cr);
}

void Play(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, -26, -36);
  cairo_line_to(cr, 36, 0);
  cairo_line_to(cr, -26, 36);
  cairo_close_path(cr);
  FillOutlined(cr, TintOr(tint, kGold), kLine);
}

void Gear(cairo_t* cr, const Rgb* tint) {
  const int teeth = 8;
  // The loop below has only cairo_line_to, which acts as a move when the path is empty. Any path
  // left over would be joined to the first tooth.
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * M_PI * 2 / (teeth * 4);
    // Four points make one tooth, 11.25 degrees apart: points 0 and 1 lie on the outer radius, 2
    // and 3 on the inner one.
    double r = (i % 4 < 2) ? 42 : 32;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  // Without a new sub-path, cairo_arc would draw a line from the rim to the hole.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
  // Rim and hole run in the same direction, so the winding rule would fill the hole; even-odd
  // leaves it open. The rule is set back afterwards for whatever is drawn next in the same state.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillOutlined(cr, TintOr(tint, Hex(0xb8b0a4)), kLine);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void House(cairo_t* cr, const Rgb*) {
  cairo_move_to(cr, 0, -42);
  cairo_line_to(cr, 44, -2);
  cairo_line_to(cr, -44, -2);
  cairo_close_path(cr);
  FillOutlined(cr, kBlood, kLine);
  // The walls begin at y = -4, slightly above the roof's lower edge at -2, so the two overlap
  // without a gap.
  cairo_rectangle(cr, -32, -4, 64, 42);
  FillOutlined(cr, kParchment, kLine);
  cairo_rectangle(cr, -9, 12, 18, 26);
  FillOutlined(cr, kWood, kLine);
}

void Bag(cairo_t* cr, const Rgb* tint) {
  Rgb cloth = TintOr(tint, Hex(0x9a6b3f));
  cairo_move_to(cr, -14, -24);
  cairo_curve_to(cr, -50, -4, -46, 42, 0, 42);
  cairo_curve_to(cr, 46, 42, 50, -4, 14, -24);
  cairo_close_path(cr);
  FillOutlined(cr, cloth, kLine);
  cairo_move_to(cr, -14, -24);
  cairo_line_to(cr, -22, -40);
  cairo_line_to(cr, 22, -40);
  cairo_line_to(cr, 14, -24);
  cairo_close_path(cr);
  FillOutlined(cr, Lighter(cloth, 0.15), kLine);
  // The cord spans y = -28 to -22 and hides the seam at -24 where the neck meets the body.
  cairo_rectangle(cr, -17, -28, 34, 6);
  FillOutlined(cr, kGold, 3);
}

void Cart(cairo_t* cr, const Rgb*) {
  // One open line forms the handle, the back, the floor, the front and then the rim back to the
  // handle side. It is stroked only; the gold basket is a separate shape inside it.
  cairo_move_to(cr, -44, -30);
  cairo_line_to(cr, -30, -30);
  cairo_line_to(cr, -20, 16);
  cairo_line_to(cr, 34, 16);
  cairo_line_to(cr, 42, -18);
  cairo_line_to(cr, -26, -18);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, -24, -14);
  cairo_line_to(cr, 38, -14);
  cairo_line_to(cr, 32, 12);
  cairo_line_to(cr, -18, 12);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, 3);
  for (double x : {-14.0, 28.0}) {
    cairo_arc(cr, x, 30, 8, 0, 2 * M_PI);
    FillOutlined(cr, Hex(0x8a8a92), kLine);
  }
}

void Book(cairo_t* cr, const Rgb*) {
  RoundRect(cr, -36, -38, 72, 76, 5);
  FillOutlined(cr, Hex(0x7a2a2a), kLine);
  cairo_rectangle(cr, -28, -30, 58, 62);
  SetColor(cr, kParchment);
  cairo_fill(cr);
  // The spine is painted after the pages and covers their first 4 units, from x = -28 to -24.
  cairo_rectangle(cr, -36, -38, 12, 76);
  FillOutlined(cr, Hex(0x5a1a1a), kLine);
  StarPath(cr, 4, 0, 14, 6, 4);
  SetColor(cr, kGoldDeep);
  cairo_fill(cr);
}

void Note(cairo_t* cr, const Rgb* tint) {
  Rgb c = TintOr(tint, kGold);
  Ellipse(cr, -18, 26, 14, 10);
  FillOutlined(cr, c, kLine);
  Ellipse(cr, 22, 18, 14, 10);
  FillOutlined(cr, c, kLine);
  // A single open line draws the left stem, the top edge and the right stem. It follows the note
  // heads so that the stems' lower ends lie on them, and the coloured beam then covers part of the
  // line.
  cairo_move_to(cr, -6, 24);
  cairo_line_to(cr, -6, -36);
  cairo_line_to(cr, 34, -44);
  cairo_line_to(cr, 34, 16);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_move_to(cr, -6, -36);
  cairo_line_to(cr, 34, -44);
  cairo_line_to(cr, 34, -32);
  cairo_line_to(cr, -6, -24);
  cairo_close_path(cr);
  FillOutlined(cr, c, 3);
}

void Padlock(cairo_t* cr, const Rgb*) {
  // The shackle is stroked twice, 16 wide in the dark colour and 8 wide in grey, for a rim of 4 on
  // each side. The path is built again because cairo_stroke clears it.
  cairo_arc(cr, 0, -12, 22, M_PI, 2 * M_PI);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
  cairo_arc(cr, 0, -12, 22, M_PI, 2 * M_PI);
  SetColor(cr, Hex(0x9a9aa2));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // The body is painted after the shackle, and its outlined top edge at y = -12 covers the
  // shackle's two ends.
  RoundRect(cr, -32, -12, 64, 50, 7);
  FillOutlined(cr, kGold, kLine);
  cairo_arc(cr, 0, 6, 7, 0, 2 * M_PI);
  cairo_rectangle(cr, -3, 6, 6, 16);
  SetColor(cr, kNight);
  cairo_fill(cr);
}

// Shared by Question and Info. It takes a text as well as a colour, so it does not fit IconFn and
// has no table entry of its own. The text box is 90 units square around the origin.
void Letter(cairo_t* cr, const char* text, Rgb fill) {
  TextStyle t;
  t.size = 80;
  t.fill = fill;
  t.outline = 4;
  FitText(cr, text, -45, -45, 90, 90, t);
}

void Question(cairo_t* cr, const Rgb* tint) {
  Letter(cr, "?", TintOr(tint, kGold));
}
void Info(cairo_t* cr, const Rgb* tint) {
  Letter(cr, "i", TintOr(tint, kGold));
}

void Heart(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, 0, 40);
  // The control points at -60 lie outside the icon's square, but the curve itself only reaches
  // about 36 from the middle. The second curve is its mirror image.
  cairo_curve_to(cr, -60, 0, -34, -50, 0, -20);
  cairo_curve_to(cr, 34, -50, 60, 0, 0, 40);
  cairo_close_path(cr);
  FillOutlined(cr, TintOr(tint, kBlood), kLine);
}

void Drop(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, 0, -44);
  cairo_curve_to(cr, 14, -20, 32, -2, 32, 16);
  cairo_curve_to(cr, 32, 34, 18, 44, 0, 44);
  cairo_curve_to(cr, -18, 44, -32, 34, -32, 16);
  cairo_curve_to(cr, -32, -2, -14, -20, 0, -44);
  cairo_close_path(cr);
  FillOutlined(cr, TintOr(tint, kBlood), kLine);
  Ellipse(cr, -12, 14, 5, 9);
  SetColor(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
}

void Flame(cairo_t* cr, const Rgb* tint) {
  Rgb c = TintOr(tint, kTorch);
  cairo_move_to(cr, 0, 44);
  cairo_curve_to(cr, -40, 40, -38, 0, -18, -18);
  cairo_curve_to(cr, -16, -4, -8, 0, -6, -6);
  cairo_curve_to(cr, -10, -26, 0, -40, 6, -46);
  cairo_curve_to(cr, 8, -26, 38, -14, 34, 14);
  cairo_curve_to(cr, 32, 36, 18, 44, 0, 44);
  cairo_close_path(cr);
  FillOutlined(cr, c, kLine);
  // The inner tongue keeps its yellow whatever the tint. It needs no cairo_close_path, as its last
  // curve ends at its starting point.
  cairo_move_to(cr, 0, 40);
  cairo_curve_to(cr, -18, 38, -18, 16, -4, 2);
  cairo_curve_to(cr, 0, 16, 18, 18, 14, 30);
  cairo_curve_to(cr, 12, 38, 6, 40, 0, 40);
  SetColor(cr, Hex(0xffe27a));
  cairo_fill(cr);
}

void Snowflake(cairo_t* cr, const Rgb* tint) {
  Rgb c = TintOr(tint, Hex(0xaee6ff));
  // The first pass strokes the whole flake 11 wide in the dark colour, the second 5 wide in the
  // tint, leaving a rim of 3. Doing each arm in turn would lay dark edges over finished arms at
  // the centre.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      double ca = std::cos(a), sa = std::sin(a);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 42 * ca, 42 * sa);
      // Each arm has a pair of twigs at 20 and at 32 units out, 0.9 radians to either side. On the
      // arm along x, the first twig runs from (20, 0) to about (26.2, 7.8).
      for (double d : {20.0, 32.0}) {
        cairo_move_to(cr, d * ca, d * sa);
        cairo_line_to(cr, d * ca + 10 * std::cos(a + 0.9), d * sa + 10 * std::sin(a + 0.9));
        cairo_move_to(cr, d * ca, d * sa);
        cairo_line_to(cr, d * ca + 10 * std::cos(a - 0.9), d * sa + 10 * std::sin(a - 0.9));
      }
    }
    SetColor(cr, pass == 0 ? kNight : c);
    cairo_set_line_width(cr, pass == 0 ? 11 : 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void Bolt(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, 8, -46);
  cairo_line_to(cr, -26, 6);
  cairo_line_to(cr, -2, 6);
  cairo_line_to(cr, -12, 46);
  cairo_line_to(cr, 28, -10);
  cairo_line_to(cr, 4, -10);
  cairo_close_path(cr);
  FillOutlined(cr, TintOr(tint, Hex(0xffe04a)), kLine);
}

void Fist(cairo_t* cr, const Rgb* tint) {
  Rgb skin = TintOr(tint, Hex(0xe0a878));
  RoundRect(cr, -30, -26, 60, 54, 14);
  FillOutlined(cr, skin, kLine);
  // Three lines, at x = -14, 0 and 14, split the block into four fingers.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -14 + i * 14, -26);
    cairo_line_to(cr, -14 + i * 14, -6);
  }
  SetColor(cr, Darker(skin, 0.4));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The thumb has to follow the finger lines and the block, since it lies over the left edge. The
  // band at the wrist starts at y = 28, where the block ends.
  RoundRect(cr, -40, -6, 24, 20, 8);
  FillOutlined(cr, skin, kLine);
  cairo_rectangle(cr, -22, 28, 44, 16);
  FillOutlined(cr, kBlood, kLine);
}

void Swirl(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, 0, 0);
  // The radius grows by 3 units per radian, so the line winds a little over two turns and ends
  // about 43 from the centre. Turns lie about 19 apart across and 15 apart down, which keeps the
  // 11-wide dark stroke from running together.
  for (int i = 1; i < 120; ++i) {
    double a = i * 0.12;
    double r = i * 0.36;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a) * 0.8);
  }
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 11);
  // Keeps the path, so the coloured stroke follows exactly the same line.
  cairo_stroke_preserve(cr);
  SetColor(cr, TintOr(tint, Hex(0xffe04a)));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void Eye(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, -44, 0);
  cairo_curve_to(cr, -20, -32, 20, -32, 44, 0);
  cairo_curve_to(cr, 20, 32, -20, 32, -44, 0);
  cairo_close_path(cr);
  FillOutlined(cr, kParchment, kLine);
  cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
  // The tint colours only the iris; the white and the pupil stay the same.
  FillOutlined(cr, TintOr(tint, kViolet), 3);
  cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
  SetColor(cr, kNight);
  cairo_fill(cr);
}

// Cross draws this shape too, turned by 45 degrees.
void Plus(cairo_t* cr, const Rgb* tint) {
  cairo_move_to(cr, -12, -40);
  cairo_line_to(cr, 12, -40);
  cairo_line_to(cr, 12, -12);
  cairo_line_to(cr, 40, -12);
  cairo_line_to(cr, 40, 12);
  cairo_line_to(cr, 12, 12);
  cairo_line_to(cr, 12, 40);
  cairo_line_to(cr, -12, 40);
  cairo_line_to(cr, -12, 12);
  cairo_line_to(cr, -40, 12);
  cairo_line_to(cr, -40, -12);
  cairo_line_to(cr, -12, -12);
  cairo_close_path(cr);
  FillOutlined(cr, TintOr(tint, kPoison), kLine);
}

void Cross(cairo_t* cr, const Rgb* tint) {
  cairo_save(cr);
  cairo_rotate(cr, M_PI / 4);
  // Chosen here because Plus would use its own kPoison on a null tint.
  Rgb c = TintOr(tint, kBlood);
  Plus(cr, &c);
  cairo_restore(cr);
}

void Mask(cairo_t* cr, const Rgb* tint) {
  cairo_arc(cr, 0, 0, 38, 0, 2 * M_PI);
  FillOutlined(cr, TintOr(tint, Hex(0x2a2a3a)), kLine);
  // The strip's upper corners lie about 36 from the centre, inside the disc's radius of 38, so it
  // never breaks the outline.
  cairo_rectangle(cr, -34, -12, 68, 18);
  SetColor(cr, Hex(0xe0a878));
  cairo_fill(cr);
  Ellipse(cr, -13, -3, 7, 4);
  Ellipse(cr, 13, -3, 7, 4);
  SetColor(cr, kNight);
  cairo_fill(cr);
}

void Claws(cairo_t* cr, const Rgb* tint) {
  // Three equal curves, 18 units apart, are gathered in one path, so one dark and one coloured
  // stroke cover them all.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, -30 + i * 18, -40);
    cairo_curve_to(cr, -10 + i * 18, -10, 0 + i * 18, 10, 26 + i * 18, 40);
  }
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, TintOr(tint, kBlood));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void Meteor(cairo_t* cr, const Rgb*) {
  // Both tails are slightly see-through and come before the rock, which then covers their lower
  // ends.
  cairo_move_to(cr, 40, -40);
  cairo_line_to(cr, -4, -10);
  cairo_line_to(cr, 10, 4);
  cairo_close_path(cr);
  SetColor(cr, kTorch, 0.8);
  cairo_fill(cr);
  cairo_move_to(cr, 44, -22);
  cairo_line_to(cr, 4, 2);
  cairo_line_to(cr, -4, -10);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xffd27a), 0.8);
  cairo_fill(cr);
  cairo_arc(cr, -14, 14, 24, 0, 2 * M_PI);
  FillOutlined(cr, Hex(0x8a4a2a), kLine);
  cairo_arc(cr, -20, 10, 6, 0, 2 * M_PI);
  cairo_arc(cr, -6, 22, 4, 0, 2 * M_PI);
  SetColor(cr, Hex(0x5a2a1a));
  cairo_fill(cr);
}

void Shadow(cairo_t* cr, const Rgb* tint) {
  // Runs from 2 down to 0 so that the left figure is painted last and stands in front. The offsets
  // are 18, 0 and -18, and the mix weights 1, 0.5 and 0.
  for (int i = 2; i >= 0; --i) {
    cairo_save(cr);
    cairo_translate(cr, -18 + i * 18, 0);
    cairo_scale(cr, 0.6, 0.6);
    Rgb c = Mix(Hex(0x2a2a3a), Hex(0x8a8aa0), i / 2.0);
    (void)tint;
    Mask(cr, &c);
    cairo_restore(cr);
  }
}

void Lotus(cairo_t* cr, const Rgb* tint) {
  Rgb c = TintOr(tint, Hex(0x7ad0a0));
  // Five petals fan out from a shared pivot at (0, 26), at angles of -0.9 to 0.9 radians. Painted
  // from left to right, each overlaps the one before. The white share is 0.3 for the middle petal,
  // 0.15 for its neighbours and 0 for the outer two.
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, 26);
    cairo_rotate(cr, i * 0.45);
    Ellipse(cr, 0, -30, 11, 26);
    FillOutlined(cr, Mix(c, {1, 1, 1}, 0.15 * (2 - std::abs(i))), 3);
    cairo_restore(cr);
  }
}

}  // namespace

// Lips looks up "heart" by name through DrawIcon and ignores the result, so renaming that key
// would make the small heart vanish without an error.
void AddMarkIcons(IconTable& t) {
  t["arrow_up"] = ArrowUp;
  t["arrow_down"] = ArrowDown;
  t["arrow_left"] = ArrowLeft;
  t["play"] = Play;
  t["gear"] = Gear;
  t["house"] = House;
  t["bag"] = Bag;
  t["cart"] = Cart;
  t["book"] = Book;
  t["note"] = Note;
  t["padlock"] = Padlock;
  t["question"] = Question;
  t["info"] = Info;
  t["heart"] = Heart;
  t["drop"] = Drop;
  t["flame"] = Flame;
  t["snowflake"] = Snowflake;
  t["bolt"] = Bolt;
  t["fist"] = Fist;
  t["swirl"] = Swirl;
  t["eye"] = Eye;
  t["plus"] = Plus;
  t["cross"] = Cross;
  t["mask"] = Mask;
  t["claws"] = Claws;
  t["meteor"] = Meteor;
  t["shadow"] = Shadow;
  t["lotus"] = Lotus;
}

}  // namespace dd::forge
