// Gear: weapons, armour and jewellery, drawn in a material's colour when tinted.

#include <cmath>

#include "icon_table.h"
#include "icons.h"

namespace dd::forge {

namespace {

using namespace palette;

// Draws weapons, armour and jewellery in layers from back to front and files each painter under
// its icon name. A tint replaces the main material and a null tint picks the piece's own default;
// seams, bands and highlights are often derived from that colour, so they follow it. Painters
// reuse each other: the emblem is built from the sword and the shield outline, and the ring
// carries a small gem. Rotations and scales sit between cairo_save and cairo_restore so they do
// not leak into the next shape.
void Sword(cairo_t* cr, const Rgb* tint) {
  cairo_save(cr);
  // Upright, the sword runs from y = -52 to 54, more than the icon square holds. Turned by 45
  // degrees its point lands near (37, -37), which fits.
  cairo_rotate(cr, M_PI / 4);
  cairo_move_to(cr, 0, -52);
  cairo_line_to(cr, 8, -42);
  cairo_line_to(cr, 8, 16);
  cairo_line_to(cr, -8, 16);
  cairo_line_to(cr, -8, -42);
  cairo_close_path(cr);
  FillOutlined(cr, TintOr(tint, Hex(0xd8dde2)), kLine);
  cairo_move_to(cr, 0, -44);
  cairo_line_to(cr, 0, 12);
  SetColor(cr, Hex(0x9aa4ad));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundRect(cr, -22, 14, 44, 9, 3);
  FillOutlined(cr, kGold, kLine);
  cairo_rectangle(cr, -5, 23, 10, 20);
  FillOutlined(cr, kWood, kLine);
  cairo_arc(cr, 0, 47, 7, 0, 2 * M_PI);
  FillOutlined(cr, kGold, kLine);
  cairo_restore(cr);
}

// Only lays the path; the caller must fill it. The factor s scales the points about the origin and
// leaves the line width alone.
void ShieldShape(cairo_t* cr, double s) {
  cairo_move_to(cr, -36 * s, -38 * s);
  cairo_line_to(cr, 36 * s, -38 * s);
  cairo_curve_to(cr, 38 * s, 4 * s, 26 * s, 30 * s, 0, 46 * s);
  cairo_curve_to(cr, -26 * s, 30 * s, -38 * s, 4 * s, -36 * s, -38 * s);
  cairo_close_path(cr);
}

void Shield(cairo_t* cr, const Rgb* tint) {
  ShieldShape(cr, 1);
  FillOutlined(cr, kGoldDeep, kLine);
  // At 0.8 the half width of 36 becomes 28.8, so about 7 units of the gold shield stay visible as
  // a rim.
  ShieldShape(cr, 0.8);
  SetColor(cr, TintOr(tint, kMana));
  cairo_fill(cr);
  cairo_rectangle(cr, -5, -28, 10, 58);
  cairo_rectangle(cr, -26, -12, 52, 10);
  SetColor(cr, kGold);
  cairo_fill(cr);
}

// Two swords crossed behind a shield: the hero, whoever fights, on the reels and the walk.
void HeroEmblem(cairo_t* cr, const Rgb*) {
  for (int side : {-1, 1}) {
    cairo_save(cr);
    // A factor of -1 flips the sword to point to the upper left. Each pass restores the context,
    // otherwise the flip would carry over into the next one.
    cairo_scale(cr, side, 1);
    Sword(cr, nullptr);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 0, 4);
  cairo_scale(cr, 0.78, 0.78);
  ShieldShape(cr, 1);
  // The line shrinks with the 0.78 scale, so it is widened first: 4 * 1.3 * 0.78 is about 4, the
  // usual outline.
  FillOutlined(cr, kGold, kLine * 1.3);
  ShieldShape(cr, 0.8);
  SetColor(cr, Hex(0xa3262a));
  cairo_fill(cr);
  StarPath(cr, 0, -2, 22, 9, 5);
  FillOutlined(cr, kParchment, kLine * 0.8);
  cairo_restore(cr);
}

void Helmet(cairo_t* cr, const Rgb* tint) {
  Rgb metal = TintOr(tint, Hex(0xa7adb3));
  cairo_move_to(cr, -36, 30);
  cairo_line_to(cr, -36, -6);
  cairo_curve_to(cr, -36, -46, 36, -46, 36, -6);
  cairo_line_to(cr, 36, 30);
  cairo_line_to(cr, 16, 38);
  // The path steps up to y = 4 between x = -12 and 12, which leaves the face open between the
  // cheek pieces.
  cairo_line_to(cr, 12, 4);
  cairo_line_to(cr, -12, 4);
  cairo_line_to(cr, -16, 38);
  cairo_close_path(cr);
  FillOutlined(cr, metal, kLine);
  cairo_rectangle(cr, -28, -8, 56, 8);
  SetColor(cr, Darker(metal, 0.55));
  cairo_fill(cr);
  cairo_move_to(cr, 0, -40);
  cairo_line_to(cr, 0, -10);
  SetColor(cr, Lighter(metal, 0.35));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void Armour(cairo_t* cr, const Rgb* tint) {
  Rgb metal = TintOr(tint, Hex(0xa7adb3));
  cairo_move_to(cr, -20, -40);
  cairo_line_to(cr, -44, -30);
  cairo_line_to(cr, -40, 0);
  cairo_line_to(cr, -28, -4);
  cairo_line_to(cr, -26, 42);
  cairo_line_to(cr, 26, 42);
  cairo_line_to(cr, 28, -4);
  cairo_line_to(cr, 40, 0);
  cairo_line_to(cr, 44, -30);
  cairo_line_to(cr, 20, -40);
  cairo_curve_to(cr, 12, -28, -12, -28, -20, -40);
  cairo_close_path(cr);
  FillOutlined(cr, metal, kLine);
  cairo_move_to(cr, 0, -28);
  cairo_line_to(cr, 0, 40);
  // A new move_to starts a separate line in the same path, so one stroke draws both seams.
  cairo_move_to(cr, -24, 14);
  cairo_line_to(cr, 24, 14);
  SetColor(cr, Darker(metal, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Shine(cr, -12, -14, 5, 8);
}

void Shoes(cairo_t* cr, const Rgb* tint) {
  Rgb leather = TintOr(tint, kWood);
  cairo_move_to(cr, -24, -42);
  cairo_line_to(cr, 8, -42);
  cairo_line_to(cr, 8, 10);
  cairo_curve_to(cr, 30, 12, 44, 18, 44, 34);
  cairo_line_to(cr, -26, 34);
  cairo_close_path(cr);
  FillOutlined(cr, leather, kLine);
  // The sole starts at y = 32, above the shoe's lower edge at 34, so no gap shows between them.
  cairo_rectangle(cr, -28, 32, 74, 10);
  FillOutlined(cr, Darker(leather, 0.5), kLine);
  cairo_rectangle(cr, -26, -36, 36, 8);
  SetColor(cr, Lighter(leather, 0.3));
  cairo_fill(cr);
}

void Cape(cairo_t* cr, const Rgb* tint) {
  Rgb cloth = TintOr(tint, kBlood);
  cairo_move_to(cr, -16, -40);
  cairo_line_to(cr, 16, -40);
  cairo_curve_to(cr, 30, -10, 40, 20, 42, 44);
  cairo_curve_to(cr, 14, 36, -14, 36, -42, 44);
  cairo_curve_to(cr, -40, 20, -30, -10, -16, -40);
  cairo_close_path(cr);
  FillOutlined(cr, cloth, kLine);
  cairo_move_to(cr, -8, -30);
  cairo_curve_to(cr, -14, 0, -18, 20, -20, 38);
  cairo_move_to(cr, 8, -30);
  cairo_curve_to(cr, 14, 0, 18, 20, 20, 38);
  SetColor(cr, Darker(cloth, 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The clasp comes last, to lie over the collar edge at y = -40.
  cairo_arc(cr, 0, -38, 8, 0, 2 * M_PI);
  FillOutlined(cr, kGold, kLine);
}

void Gem(cairo_t* cr, const Rgb* tint) {
  Rgb c = TintOr(tint, Hex(0xd0304a));
  cairo_move_to(cr, -36, -12);
  cairo_line_to(cr, -20, -32);
  cairo_line_to(cr, 20, -32);
  cairo_line_to(cr, 36, -12);
  cairo_line_to(cr, 0, 40);
  cairo_close_path(cr);
  FillOutlined(cr, c, kLine);
  cairo_move_to(cr, -36, -12);
  cairo_line_to(cr, 36, -12);
  cairo_move_to(cr, -12, -12);
  cairo_line_to(cr, 0, 40);
  cairo_line_to(cr, 12, -12);
  cairo_move_to(cr, -20, -32);
  cairo_line_to(cr, -12, -12);
  cairo_move_to(cr, 20, -32);
  cairo_line_to(cr, 12, -12);
  SetColor(cr, Darker(c, 0.4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The lit facet is filled after the seams and therefore covers the upper left one.
  cairo_move_to(cr, -20, -32);
  cairo_line_to(cr, 0, -32);
  cairo_line_to(cr, -12, -12);
  cairo_line_to(cr, -36, -12);
  cairo_close_path(cr);
  SetColor(cr, Lighter(c, 0.45));
  cairo_fill(cr);
}

void Ring(cairo_t* cr, const Rgb* tint) {
  Rgb band = TintOr(tint, kGold);
  cairo_arc(cr, 0, 12, 30, 0, 2 * M_PI);
  // The inner circle runs the opposite way, so under cairo's default winding rule the hole stays
  // empty. Run the same way, it would be filled and the band would become a disc.
  cairo_arc_negative(cr, 0, 12, 20, 2 * M_PI, 0);
  FillOutlined(cr, band, kLine);
  cairo_save(cr);
  cairo_translate(cr, 0, -24);
  // At half size and moved up by 24, the gem spans y = -40 to -4 and sits across the band's top at
  // -18.
  cairo_scale(cr, 0.5, 0.5);
  Rgb stone = Hex(0x3ad0c8);
  // A bright yellowish band gets a red stone for contrast: red 0.9 with green 0.7 passes, red 0.9
  // with green 0.5 keeps the teal. An untinted ring also keeps the teal, since the null check
  // fails first.
  if (tint && tint->r > 0.8 && tint->g > 0.6) stone = Hex(0xd0304a);
  Gem(cr, &stone);
  cairo_restore(cr);
}

void Staff(cairo_t* cr, const Rgb* tint) {
  Rgb orb = TintOr(tint, Hex(0xfff2a8));
  cairo_save(cr);
  cairo_rotate(cr, M_PI / 7);
  RoundRect(cr, -5, -20, 10, 70, 4);
  FillOutlined(cr, kWood, kLine);
  cairo_move_to(cr, -14, -22);
  cairo_curve_to(cr, -20, -40, -8, -50, 0, -50);
  cairo_curve_to(cr, 8, -50, 20, -40, 14, -22);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The glow reaches 28 units and goes under the orb of radius 11, so it shows as a halo around
  // it.
  RadialGlow(cr, 0, -34, 28, orb, 0.8);
  cairo_arc(cr, 0, -34, 11, 0, 2 * M_PI);
  FillOutlined(cr, orb, 3);
  cairo_restore(cr);
}

}  // namespace

// ShieldShape is not registered because it paints nothing by itself.
void AddGearIcons(IconTable& t) {
  t["sword"] = Sword;
  t["shield"] = Shield;
  t["helmet"] = Helmet;
  t["hero_emblem"] = HeroEmblem;
  t["armour"] = Armour;
  t["shoes"] = Shoes;
  t["cape"] = Cape;
  t["gem"] = Gem;
  t["ring"] = Ring;
  t["staff"] = Staff;
}

}  // namespace dd::forge
