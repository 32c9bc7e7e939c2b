#pragma once

// Drawing helpers shared by the painters: the palette of the game's dark dungeon look, shapes
// and text fitted into boxes. Everything draws into a cairo context whose origin is the cell's
// upper-left corner.

#include <cairo.h>

#include <string>

namespace dd::forge {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Hex(unsigned rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
Rgb Darker(Rgb c, double t);

// One palette for every picture, so screens made of many files still look like one game.
namespace palette {
inline const Rgb kNight = Hex(0x120d0b);     // deepest shadow
inline const Rgb kStone = Hex(0x3a3330);     // walls, panels
inline const Rgb kStoneLit = Hex(0x5c524b);  // lit stone edges
inline const Rgb kWood = Hex(0x5a3a24);      // frames, doors
inline const Rgb kGold = Hex(0xe8b33a);      // gold, highlights, borders
inline const Rgb kGoldDeep = Hex(0x9a6a1c);
inline const Rgb kParchment = Hex(0xe9dcc0);  // text on dark
inline const Rgb kBlood = Hex(0xb3262a);      // HP, danger, fire
inline const Rgb kMana = Hex(0x2f6fd0);       // MP, ice, magic
inline const Rgb kPoison = Hex(0x4fb53c);     // poison, healing
inline const Rgb kTorch = Hex(0xf07a1e);      // torchlight
inline const Rgb kViolet = Hex(0x7a4bb8);     // arcane
}  // namespace palette

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A vertical gradient from top to bottom colour as the current source.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
void RadialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Star polygon path with n points.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int n,
              double turn = 0);

enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
  double size = 20;  // largest size tried; shrinks to fit the box
  bool bold = true;
  Align align = Align::kCenter;
  Rgb fill = palette::kParchment;
  double outline = 0;  // outline width in pixels, 0 for none
  Rgb outlineColor = palette::kNight;
  double shadow = 0;  // drop-shadow offset in pixels
  // The smallest size the text may shrink to; a word still too wide there is narrowed instead,
  // so small captions stay tall enough to read.
  double minSize = 0;
};

// The size of a caption that must read on a phone: its capitals stand 9 pixels high when a
// 480 x 800 screen is shown 585 pixels tall.
inline constexpr double kReadableCaption = 19.5;

// Draws text inside the box (x, y, w, h), centred vertically, shrunk until it fits.
void FitText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
             const TextStyle& style);

// The deterministic noise the painters use for texture and scatter (same input, same output).
double Hash01(unsigned a, unsigned b = 0, unsigned c = 0);

}  // namespace dd::forge
