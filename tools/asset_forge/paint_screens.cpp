// Full-screen backgrounds. The game lays its buttons and labels on these at fixed places, so
// each one leaves sockets, plates and (for the scrolling lists) holes exactly there.

#include <cmath>

#include "canvas.h"
#include "icons.h"
#include "painters.h"
#include "scenery.h"

namespace dd::forge {

namespace {

using namespace palette;

// Hub builds its wall from this; the other rooms pass their own brick colours.
const Rgb kWall = Hex(0x4a403a);

// The spaces beside and between the reels, which turn at x 70, 190 and 310, 100 wide each.
constexpr double kReelPosts[4][2] = {{35, 70}, {170, 190}, {290, 310}, {410, 445}};

// The band is 78 high and its gold line is centred on that edge, reaching to 79.5. Content on
// screens with a header has to start below that.
void Header(cairo_t* cr, double w) {
  cairo_rectangle(cr, 0, 0, w, 78);
  VerticalGradient(cr, 0, 78, Hex(0x2a201c), Hex(0x1a1412));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 78);
  cairo_line_to(cr, w, 78);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The lower counterpart of Header, with the gradient reversed so that the lighter end faces the
// screen edge. It takes up the last 100, so on an 800 high screen content must end before y 700.
void Footer(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, h - 100, w, 100);
  VerticalGradient(cr, h - 100, h, Hex(0x1a1412), Hex(0x2a201c));
  cairo_fill(cr);
  cairo_move_to(cr, 0, h - 100);
  cairo_line_to(cr, w, h - 100);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The fill is translucent, so the wall shows faintly through. The frame repeats the same rectangle
// and radius to stay on its edge.
void Plate(cairo_t* cr, double x, double y, double w, double h) {
  RoundRect(cr, x, y, w, h, 12);
  SetColor(cr, Hex(0x120d0b), 0.78);
  cairo_fill(cr);
  GoldFrame(cr, x, y, w, h, 12, 2);
}

// Takes the centre of the socket, not its corner, so the numbers at the call sites are the middles
// of the things placed there.
void SocketAt(cairo_t* cr, double cx, double cy, double w, double h) {
  RoundRect(cr, cx - w / 2, cy - h / 2, w, h, 10);
  SetColor(cr, Hex(0x0c0908), 0.85);
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldDeep);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Outline and shadow scale with the size to keep the lettering's proportions. At 92 the upper
// word's box starts at 280 - 96.6 = 183.4 and ends at 275.4, just above the lower word's box at
// 280.
void Logo(cairo_t* cr, double cx, double cy, double size) {
  TextStyle t;
  t.size = size;
  t.fill = kGold;
  t.outline = size / 12;
  t.outlineColor = Hex(0x3a0a06);
  t.shadow = size / 10;
  FitText(cr, "DICE", cx - 220, cy - size * 1.05, 440, size, t);
  FitText(cr, "DELVE", cx - 220, cy, 440, size, t);
}

// Paints from back to front: sky, stars, moon, mountain, gate, torches, logo. Most positions are
// fixed for a 480 by 800 picture, so another cell size would need new numbers and not just a new w
// and h.
void Title(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, 0, h, Hex(0x0e0a14), Hex(0x2a1612));
  cairo_paint(cr);
  for (int i = 0; i < 60; ++i) {
    // Position, size and brightness each use their own first argument, so they vary independently.
    // Stars stay in the upper 35 percent of the sky, and the mountain painted later hides any
    // behind it.
    cairo_arc(cr, Hash01(7, i) * w, Hash01(8, i) * h * 0.35, 0.6 + Hash01(9, i) * 1.2, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1}, 0.3 + Hash01(10, i) * 0.5);
    cairo_fill(cr);
  }
  // A dragon's shadow across the moon.
  cairo_arc(cr, 360, 120, 60, 0, 2 * M_PI);
  SetColor(cr, Hex(0xe8dcc0), 0.85);
  cairo_fill(cr);
  // The silhouette's curves return to their starting point at (300, 140), so the fill needs no
  // closing line. It must follow the moon to stand out against it.
  cairo_move_to(cr, 300, 140);
  cairo_curve_to(cr, 330, 90, 350, 120, 370, 100);
  cairo_curve_to(cr, 390, 70, 420, 80, 440, 60);
  cairo_curve_to(cr, 420, 100, 400, 110, 380, 125);
  cairo_curve_to(cr, 360, 140, 330, 130, 300, 140);
  SetColor(cr, Hex(0x1a0e10));
  cairo_fill(cr);
  // The mountain and the dungeon's mouth.
  cairo_move_to(cr, 0, 520);
  cairo_line_to(cr, 90, 360);
  cairo_line_to(cr, 170, 420);
  cairo_line_to(cr, 260, 300);
  cairo_line_to(cr, 380, 430);
  cairo_line_to(cr, 480, 380);
  cairo_line_to(cr, 480, 800);
  cairo_line_to(cr, 0, 800);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x241c1a));
  cairo_fill(cr);
  Bricks(cr, 90, 470, 300, 330, Hex(0x5a504a), 3, 40, 20);
  ArchPath(cr, 150, 520, 180, 280);
  SetColor(cr, Hex(0x050304));
  cairo_fill(cr);
  RadialGlow(cr, 240, 760, 120, kTorch, 0.25);
  // Each step moves in by 4 and loses 8 in width, which keeps the stairs centred on x 240 as they
  // narrow from 140 to 100.
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 170 + i * 4, 700 + i * 18, 140 - i * 8, 6);
    SetColor(cr, Hex(0x3a302a), 0.9);
    cairo_fill(cr);
  }
  // A radius of 90 is half the width, so the frame's top is a half circle over the gate. The
  // height carries its lower edge to y 820, below the picture, and only the sides and the arch are
  // seen.
  GoldFrame(cr, 150, 520, 180, 300, 90, 3);
  Torch(cr, 120, 560, 1.2);
  Torch(cr, 360, 560, 1.2);
  Logo(cr, w / 2, 280, 92);
  // A die in the corner of the logo.
  cairo_save(cr);
  // With the origin moved to the die's centre, the body and the spots can be written around zero
  // and tilt together.
  cairo_translate(cr, 392, 200);
  cairo_rotate(cr, 0.3);
  RoundRect(cr, -30, -30, 60, 60, 12);
  FillOutlined(cr, Hex(0xf6efe0), 4);
  // Using the same value for x and y lays the three spots on the diagonal. The middle one, at
  // zero, is red.
  for (double p : {-14.0, 0.0, 14.0}) {
    cairo_arc(cr, p, p, 5, 0, 2 * M_PI);
    SetColor(cr, p == 0 ? kBlood : kNight);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  Vignette(cr, w, h, 0.6);
}

// The order matters here: wall and shading first, then the bars so that they keep their full
// brightness, and the window hole after its plate so that it cuts through everything already
// painted.
void Hub(cairo_t* cr, double w, double h) {
  Bricks(cr, 0, 0, w, h, kWall, 11);
  Vignette(cr, w, h, 0.5);
  Header(cr, w);
  Footer(cr, w, h);
  Torch(cr, 30, 250, 0.8);
  Torch(cr, 450, 250, 0.8);
  // The dungeon list scrolls in a window under this picture.
  Plate(cr, 14, 124, 452, 362);
  CutHole(cr, 22, 133, 436, 345, 10);
  // Framed after cutting, because the hole would otherwise erase the inner half of this border.
  GoldFrame(cr, 22, 133, 436, 345, 10, 3);
  // Portrait frame, scroll arrows, gold and the shop button's place.
  Plate(cr, 14, 530, 166, 166);
  SocketAt(cr, 219, 615, 62, 150);
  Plate(cr, 280, 566, 180, 40);
  DrawIcon(cr, "coins", 302, 586, 30);
  // The socket spans y 608 to 694, fitting between the gold plate, which ends at 606, and the
  // footer at 700.
  SocketAt(cr, 362.5, 651, 209, 86);
}

// Which of the shop's places hold something, by row from the top and column: the potions,
// bomb and reviver, the treasure box below the first, the banner and the coming-soon sign.
constexpr bool kShopShelfFilled[3][4] = {
    {true, true, true, true}, {true, false, false, false}, {false, false, true, true}};

// A bare nook of the shop's shelves: planks at the back, a board with a little dust on it and a
// cobweb in a corner, so the place reads as sold out rather than missing.
void EmptyShelf(cairo_t* cr, double cx, double cy, unsigned seed) {
  const double x = cx - 50, y = cy - 50;
  RoundRect(cr, x, y, 100, 100, 10);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  VerticalGradient(cr, y, y + 100, Hex(0x2e2016), Hex(0x1a120c));
  cairo_fill(cr);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, x, y + i * 25 + Hash01(seed, i) * 4);
    cairo_line_to(cr, x + 100, y + i * 25 + Hash01(seed, i + 7) * 4);
  }
  SetColor(cr, kNight, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y + 78, 100, 10);
  VerticalGradient(cr, y + 78, y + 88, Hex(0x6a4a2c), Hex(0x3e2a18));
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    cairo_arc(cr, x + 10 + Hash01(seed, 20 + i) * 80, y + 77 - Hash01(seed, 40 + i) * 2, 1.2, 0,
              2 * M_PI);
    SetColor(cr, Hex(0xb8a890), 0.5);
    cairo_fill(cr);
  }
  const bool left = seed % 2 == 0;
  const double wx = left ? x : x + 100, dir = left ? 1 : -1;
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 8;
    cairo_move_to(cr, wx, y);
    cairo_line_to(cr, wx + dir * std::cos(a) * 30, y + std::sin(a) * 30);
  }
  for (double r : {10.0, 18.0, 26.0}) {
    cairo_move_to(cr, wx + dir * r, y);
    for (int i = 1; i <= 4; ++i) {
      const double a = i * M_PI / 8;
      cairo_line_to(cr, wx + dir * std::cos(a) * r, y + std::sin(a) * r);
    }
  }
  SetColor(cr, Hex(0xd8d0c0), 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundRect(cr, x, y, 100, 100, 10);
  SetColor(cr, kGoldDeep, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Shop(cairo_t* cr, double w, double h) {
  Bricks(cr, 0, 0, w, h, Hex(0x4a3a30), 21);
  Vignette(cr, w, h, 0.5);
  Header(cr, w);
  Footer(cr, w, h);
  // The hero corner: portrait, name and level, level-up and party buttons.
  Plate(cr, 12, 84, 456, 262);
  SocketAt(cr, 97.5, 168, 160, 160);
  SocketAt(cr, 242.5, 141, 84, 84);
  // The counter and its twelve places: seven hold goods and signs, five stand empty.
  Plate(cr, 20, 360, 440, 330);
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 3; ++row) {
      const double cx = 81.5 + 105 * col, cy = 422.5 + 105 * row;
      if (kShopShelfFilled[row][col]) {
        SocketAt(cr, cx, cy, 100, 100);
      } else {
        EmptyShelf(cr, cx, cy, unsigned(row * 4 + col));
      }
    }
}

void Inventory(cairo_t* cr, double w, double h) {
  Bricks(cr, 0, 0, w, h, Hex(0x3e3a40), 31);
  Vignette(cr, w, h, 0.5);
  Header(cr, w);
  // The hero stands between the four worn slots.
  RadialGlow(cr, 240, 170, 130, kTorch, 0.25);
  // Worn slots (helmet, armour, shoes, cape), each marked by a faint outline of what it takes.
  const char* worn[] = {"helmet", "armour", "shoes", "cape"};
  // These are socket centres, in the same order as the names above. The two arrays are read with
  // one index, so reordering one means reordering the other.
  const double slots[][2] = {{66, 140}, {66, 218}, {416, 140}, {416, 218}};
  for (int i = 0; i < 4; ++i) {
    SocketAt(cr, slots[i][0], slots[i][1], 76, 76);
    // The icon is drawn into a temporary layer and then painted at half strength as one picture.
    // Fading its parts separately would make overlapping shapes show through each other.
    cairo_push_group(cr);
    Rgb ghost = Hex(0x5a504a);
    DrawIcon(cr, worn[i], slots[i][0], slots[i][1], 50, &ghost);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
  }
  Plate(cr, 20, 290, 440, 90);
  Plate(cr, 6, 410, 228, 185);
  Plate(cr, 246, 410, 228, 185);
  // The bag scrolls in the bottom window.
  cairo_rectangle(cr, 0, 600, w, h - 600);
  SetColor(cr, Hex(0x1a1412));
  cairo_fill(cr);
  // The hole reaches from y 610 to 800, the bottom of the screen, which is why this screen has no
  // footer.
  CutHole(cr, 20, 610, 441, 190, 0);
  // The frame goes 4 outside the hole and ends at y 806, so on an 800 high screen its lower edge
  // is out of sight and the window looks open at the bottom.
  GoldFrame(cr, 16, 606, 449, 200, 8, 3);
}

void TreasureRoom(cairo_t* cr, double w, double h) {
  Bricks(cr, 0, 0, w, h, Hex(0x4a3a2a), 41);
  Vignette(cr, w, h, 0.45);
  Header(cr, w);
  Footer(cr, w, h);
  // The information panel is laid over this plate when a found treasure is touched: the name,
  // in its group's green, blue, orange or red, along the band at the top, the effect in white
  // below. Both grounds are solid and nearly black, which keeps every group's colour readable.
  RoundRect(cr, 10, 140, 460, 222, 12);
  SetColor(cr, Hex(0x17110d));
  cairo_fill(cr);
  GoldFrame(cr, 10, 140, 460, 222, 12, 2);
  RoundRect(cr, 204, 174, 258, 40, 8);
  SetColor(cr, Hex(0x080504));
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldDeep, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Plate(cr, 20, 372, 440, 318);
  for (int row = 0; row < 3; ++row) {
    cairo_rectangle(cr, 24, 474 + row * 105, 432, 10);
    SetColor(cr, kWood);
    cairo_fill(cr);
  }
}

// The window the three slot reels turn behind, in battle and in the pub. The game lays a white
// backing under it, which is all the window shows before the first spin: posts cover the
// backing between the reels, and smoked glass, darker towards the top and the bottom like a
// drum's curve, dims what is left while the middle row stays clear to read.
void ReelWindow(cairo_t* cr) {
  const double top = 495, height = 120;
  CutHole(cr, 35, top, 410, height, 0);
  for (const auto& post : kReelPosts) {
    cairo_rectangle(cr, post[0], top, post[1] - post[0], height);
    cairo_pattern_t* p = cairo_pattern_create_linear(post[0], 0, post[1], 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.11, 0.08);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.36, 0.25, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.11, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double x : {post[0] + 1, post[1] - 1}) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x, top + height);
    }
    SetColor(cr, kGoldDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (double x : {70.0, 190.0, 310.0}) {
    cairo_rectangle(cr, x, top, 100, height);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, top, 0, top + height);
    const double stops[][2] = {{0, 0.92},    {0.18, 0.62}, {0.32, 0.42},
                               {0.68, 0.42}, {0.82, 0.62}, {1, 0.92}};
    for (const auto& stop : stops)
      cairo_pattern_add_color_stop_rgba(glass, stop[0], 0.1, 0.065, 0.04, stop[1]);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // A streak of light across the glass.
    cairo_move_to(cr, x + 8, top + height);
    cairo_line_to(cr, x + 30, top);
    cairo_line_to(cr, x + 46, top);
    cairo_line_to(cr, x + 24, top + height);
    cairo_close_path(cr);
    SetColor(cr, {1, 1, 1}, 0.07);
    cairo_fill(cr);
  }
  GoldFrame(cr, 31, 491, 418, 128, 4, 3);
}

// Colours are kept as plain 0xRRGGBB numbers and turned into Rgb with Hex where they are used. The
// light colours the glow in the doorway; the torches do not use it.
struct BattleRoom {
  unsigned wall, floor, light;
};

// Levels 1-3 cellar, 4-6 crypt, 7-9 ice caves, 10 the dragon's lava hall.
const BattleRoom kRooms[] = {
    {0x4a4a40, 0x3a3a30, 0xf07a1e},
    {0x4a3a44, 0x3a2e34, 0x9a6aff},
    {0x34485a, 0x2a3a4a, 0x6ad6ff},
    {0x5a2e22, 0x3a1e16, 0xff5a1e},
};

void Battle(cairo_t* cr, double w, double h, int room) {
  const BattleRoom& r = kRooms[room];
  Bricks(cr, 0, 0, w, 440, Darker(Hex(r.wall), 0.25), 50 + room);
  // The floor the fighters stand on (their feet at y 430).
  Flagstones(cr, 0, 440, w, h - 440, Darker(Hex(r.floor), 0.2), 60 + room);
  cairo_rectangle(cr, 0, 440, w, h - 440);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 440, 0, h);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(fade, 0.4, 0, 0, 0, 0.05);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.5);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  cairo_rectangle(cr, 0, 428, w, 14);
  SetColor(cr, Darker(Hex(r.wall), 0.5));
  cairo_fill(cr);
  ArchPath(cr, 170, 190, 140, 240);
  SetColor(cr, Hex(0x080506));
  cairo_fill(cr);
  RadialGlow(cr, 240, 330, 80, Hex(r.light), 0.25);
  Torch(cr, 90, 260, 1.0);
  Torch(cr, 390, 260, 1.0);
  ReelWindow(cr);
  if (room == 2)
    for (int i = 0; i < 9; ++i) {
      double x = 20 + i * 55, len = 30 + Hash01(70, i) * 50;
      cairo_move_to(cr, x - 10, 156);
      cairo_line_to(cr, x + 10, 156);
      cairo_line_to(cr, x, 156 + len);
      cairo_close_path(cr);
      SetColor(cr, Hex(0xaee6ff), 0.7);
      cairo_fill(cr);
    }
  if (room == 3) {
    for (int i = 0; i < 5; ++i) {
      Ellipse(cr, 40 + i * 100, 700 + (i % 2) * 40, 50, 12);
      SetColor(cr, Hex(0xff7a1e), 0.8);
      cairo_fill(cr);
    }
    RadialGlow(cr, 240, 800, 400, Hex(0xff3a0e), 0.35);
  }
  if (room == 1)
    for (double x : {24.0, 456.0}) DrawIcon(cr, "skull", x, 420, 30);
  if (room == 0)
    for (int i = 0; i < 14; ++i) {
      double x = Hash01(80, i) * w, y = 160 + Hash01(81, i) * 260;
      if (x > 150 && x < 330 && y > 180) continue;  // not in the doorway
      Ellipse(cr, x, y, 10 + Hash01(82, i) * 16, 6);
      SetColor(cr, Hex(0x3d6a35), 0.6);
      cairo_fill(cr);
    }
  Vignette(cr, w, h, 0.55);
}

// Sora's blouse and laced bodice, from her shoulders down to the counter that hides the rest.
void SoraBodice(cairo_t* cr, double cx) {
  const Rgb linen = Hex(0xf2e6cc), linenShade = Hex(0xc8b490), lace = kGold;
  for (int side : {-1, 1}) {
    Ellipse(cr, cx + side * 50, 368, 24, 18);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx + side * 44, 360, 2, cx + side * 50, 368, 26);
    cairo_pattern_add_color_stop_rgb(p, 0, linen.r, linen.g, linen.b);
    cairo_pattern_add_color_stop_rgb(p, 1, linenShade.r, linenShade.g, linenShade.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, kNight);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The blouse's neckline with a frill.
  cairo_move_to(cr, cx - 34, 342);
  cairo_curve_to(cr, cx - 20, 372, cx + 20, 372, cx + 34, 342);
  cairo_close_path(cr);
  FillOutlined(cr, linen, 3);
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, cx - 25 + i * 10, 352 + std::sin(i * 0.6) * 3 + (i == 0 || i == 5 ? -6 : 0), 4, 0,
              M_PI);
  }
  SetColor(cr, linenShade);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The bodice, narrowing to the waist, laced up the front.
  cairo_move_to(cr, cx - 36, 366);
  cairo_curve_to(cr, cx - 16, 378, cx + 16, 378, cx + 36, 366);
  cairo_line_to(cr, cx + 28, 440);
  cairo_line_to(cr, cx - 28, 440);
  cairo_close_path(cr);
  VerticalGradient(cr, 366, 440, Hex(0x3a2440), Hex(0x24162a));
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double y = 386 + i * 13;
    cairo_move_to(cr, cx - 8, y);
    cairo_line_to(cr, cx + 8, y + 10);
    cairo_move_to(cr, cx + 8, y);
    cairo_line_to(cr, cx - 8, y + 10);
  }
  SetColor(cr, lace);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A pendant on a ribbon.
  cairo_move_to(cr, cx - 14, 346);
  cairo_curve_to(cr, cx - 8, 356, cx + 8, 356, cx + 14, 346);
  SetColor(cr, Hex(0x7a1a2a));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  DrawIcon(cr, "gem", cx, 358, 12);
}

void Pub(cairo_t* cr, double w, double h) {
  // Warm planks, shelves of bottles and Sora behind the counter; her eyes sit at
  // (211, 271)-(256, 311), where the game lays the blink.
  cairo_rectangle(cr, 0, 0, w, h);
  SetColor(cr, Hex(0x3a2416));
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    cairo_rectangle(cr, i * 40, 0, 38, 460);
    SetColor(cr, Mix(Hex(0x5a3a22), Hex(0x4a2e1a), Hash01(90, i)));
    cairo_fill(cr);
  }
  for (int shelf = 0; shelf < 2; ++shelf) {
    double y = 240 + shelf * 84;  // below the top panel, which covers y 0 to 156
    cairo_rectangle(cr, 20, y, 440, 10);
    SetColor(cr, Hex(0x2a1a0e));
    cairo_fill(cr);
    for (int b = 0; b < 10; ++b) {
      if (b >= 3 && b <= 6) continue;  // Sora stands here
      double x = 36 + b * 44;
      const unsigned glass[] = {0x3d7a35, 0x7a1418, 0x2c5a9e, 0xb07a1a};
      RoundRect(cr, x, y - 46, 22, 46, 5);
      FillOutlined(cr, Hex(glass[(b + shelf) % 4]), 2);
      cairo_rectangle(cr, x + 7, y - 60, 8, 16);
      FillOutlined(cr, Hex(glass[(b + shelf) % 4]), 2);
    }
  }
  RadialGlow(cr, 240, 240, 200, kTorch, 0.3);
  // Sora.
  const double cx = 233, cy = 290;
  cairo_move_to(cr, cx - 70, 460);
  cairo_curve_to(cr, cx - 70, 370, cx - 40, 340, cx, 340);
  cairo_curve_to(cr, cx + 40, 340, cx + 70, 370, cx + 70, 460);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0x7a1a4a), 4);
  SoraBodice(cr, cx);
  cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
  FillOutlined(cr, Hex(0xf4c8a0), 4);
  cairo_move_to(cr, cx - 48, cy + 30);
  cairo_curve_to(cr, cx - 60, cy - 40, cx - 20, cy - 62, cx + 10, cy - 52);
  cairo_curve_to(cr, cx + 50, cy - 48, cx + 60, cy - 10, cx + 48, cy + 36);
  cairo_curve_to(cr, cx + 40, cy - 10, cx + 20, cy - 30, cx - 10, cy - 30);
  cairo_curve_to(cr, cx - 30, cy - 20, cx - 40, cy, cx - 48, cy + 30);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xc8642a), 3);
  for (int side : {-1, 1}) {
    Ellipse(cr, cx + side * 12, cy + 1, 5, 7);
    SetColor(cr, Hex(0x2a140e));
    cairo_fill(cr);
    Ellipse(cr, cx + side * 12 + 1.5, cy - 1.5, 1.8, 2.2);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
    Ellipse(cr, cx + side * 22, cy + 16, 6, 3);
    SetColor(cr, Hex(0xff8a8a), 0.6);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy + 20, 9, 0.3, M_PI - 0.3);
  SetColor(cr, Hex(0x7a1a2a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The counter.
  cairo_rectangle(cr, 0, 440, w, 60);
  VerticalGradient(cr, 440, 500, Hex(0x7a4a28), Hex(0x4a2a16));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 436, w, 10);
  SetColor(cr, Hex(0x9a6a3a));
  cairo_fill(cr);
  DrawIcon(cr, "mug", 90, 410, 50);
  DrawIcon(cr, "meat", 390, 414, 50);
  Flagstones(cr, 0, 500, w, h - 500, Hex(0x4a3020), 95);
  TextStyle t;
  t.size = 26;
  t.fill = kGold;
  t.outline = 2;
  RoundRect(cr, 130, 164, 220, 40, 8);
  SetColor(cr, Hex(0x2a1a0e));
  cairo_fill(cr);
  FitText(cr, "THE SECRET PUB", 130, 164, 220, 40, t);
  Vignette(cr, w, h, 0.45);
  ReelWindow(cr);
}

void DarkFrame(cairo_t* cr, double w, double h) {
  // Clear where the map shows (y 180 to 660), dark at the edges of the walk.
  const double cy = h * 0.525;
  // On an 800 high screen the centre is y 420, the middle of the map's range. Darkness rises from
  // nothing at radius 150 to 0.92 at 360, about half of that at 255, and keeps the last value
  // beyond. Nothing else is painted, so the middle stays transparent.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, cy, 150, w / 2, cy, 360);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.92);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void ResultPanel(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  SetColor(cr, Hex(0x0a0706), 0.82);
  cairo_fill(cr);
  // Just the left side gets a gold line. At x 2 with a width of 3 it lies from 0.5 to 3.5, wholly
  // inside the panel.
  cairo_move_to(cr, 2, 0);
  cairo_line_to(cr, 2, h);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Six separate lines are collected in one path, at y 140 to 430 in steps of 58, and stroked
  // together after the loop.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 90, 140 + i * 58);
    cairo_line_to(cr, w - 8, 140 + i * 58);
  }
  SetColor(cr, kGoldDeep, 0.4);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The walk: a corridor running away from the viewer, a torch on each side.
void Corridor(cairo_t* cr, double w, double h) {
  // The point all lines run towards. The far opening is a square reaching 70 from it in each
  // direction, and the floor, walls and joints below are calculated from these three values.
  const double vx = w / 2, vy = h * 0.45;
  const double back = 70;
  SetColor(cr, Hex(0x1a1412));
  cairo_paint(cr);
  // Floor, ceiling and walls as four trapezoids into the far doorway.
  auto quad = [&](double ax, double ay, double bx, double by, double cx, double cy, double dx,
                  double dy, Rgb a, Rgb b) {
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, dx, dy);
    cairo_close_path(cr);
    // The gradient runs from the first corner passed to the vanishing point, so callers must give
    // a near corner first. Starting with a far one would put the near colour in the distance.
    cairo_pattern_t* p = cairo_pattern_create_linear(ax, ay, vx, vy);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  quad(0, h, w, h, vx + back, vy + back, vx - back, vy + back, Hex(0x5a4e44), Hex(0x1a1412));
  quad(0, 0, w, 0, vx + back, vy - back, vx - back, vy - back, Hex(0x2a221e), Hex(0x120d0b));
  quad(0, 0, 0, h, vx - back, vy + back, vx - back, vy - back, Hex(0x4a403a), Hex(0x16110f));
  quad(w, 0, w, h, vx + back, vy + back, vx + back, vy - back, Hex(0x4a403a), Hex(0x16110f));
  // Floor joints converge on the doorway.
  for (int i = -4; i <= 4; ++i) {
    // Joints are 120 apart at the bottom of the screen and 70 / 4 = 17.5 apart at the doorway. The
    // outermost start beyond the sides of the picture, which fills the floor's corners.
    cairo_move_to(cr, vx + i * 120, h);
    cairo_line_to(cr, vx + i * back / 4, vy + back);
  }
  for (int j = 1; j < 6; ++j) {
    // The exponent crowds the cross joints near the doorway and spreads them towards the viewer.
    // The first lies at about 0.04 of the floor's depth and the fifth at 0.72. The same t widens
    // each line from 70 to half the screen, so its ends meet the walls.
    double t = std::pow(j / 6.0, 1.8);
    double y = vy + back + (h - vy - back) * t;
    double half = back + (w / 2 - back) * t;
    cairo_move_to(cr, vx - half, y);
    cairo_line_to(cr, vx + half, y);
  }
  SetColor(cr, Hex(0x120d0b), 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, vx - back, vy - back, back * 2, back * 2);
  SetColor(cr, Hex(0x050304));
  cairo_fill(cr);
  RadialGlow(cr, vx, vy + back * 0.4, back * 1.4, kTorch, 0.18);
  Torch(cr, 60, 190, 1.1);
  Torch(cr, w - 60, 190, 1.1);
  // The far torches are about half the size of the near ones, which adds to the depth.
  Torch(cr, vx - back - 30, vy - 20, 0.5);
  Torch(cr, vx + back + 30, vy - 20, 0.5);
}

// Chooses the screen by name and hands over the cell's size. An unknown name gets the placeholder,
// so it is noticed, unlike in PaintPanel, where it becomes a plain frame.
void PaintBackdrop(cairo_t* cr, const Cell& cell) {
  const std::string& which = cell.Arg(0);
  const double w = cell.width, h = cell.height;
  if (which == "title") return Title(cr, w, h);
  if (which == "hub") return Hub(cr, w, h);
  if (which == "shop") return Shop(cr, w, h);
  if (which == "inventory") return Inventory(cr, w, h);
  if (which == "treasure_room") return TreasureRoom(cr, w, h);
  // Matches names that begin with battle and takes the room from the last character: battle1 gives
  // 0 and battle4 gives 3. The mask keeps other endings within the four rooms, so battle5 wraps
  // round to 0.
  if (which.rfind("battle", 0) == 0) return Battle(cr, w, h, (cell.Arg(0).back() - '1') & 3);
  if (which == "pub") return Pub(cr, w, h);
  if (which == "vignette") return DarkFrame(cr, w, h);
  if (which == "result_panel") return ResultPanel(cr, w, h);
  if (which == "corridor") return Corridor(cr, w, h);
  PaintPlaceholder(cr, cell);
}

}  // namespace

// All the full-screen pictures share this one key, so a new screen needs a branch in PaintBackdrop
// and no further entry here.
void AddScreenPainters(PainterTable& table) {
  table["backdrop"] = PaintBackdrop;
}

}  // namespace dd::forge
