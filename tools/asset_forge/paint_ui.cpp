// Buttons, words and small signs.

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "icons.h"
#include "painters.h"

namespace dd::forge {

namespace {

using namespace palette;

// Plain white: the game cuts it to any size and tints it (boards, shades, flashes).
void PaintBlank(cairo_t* cr, const Cell&) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  // Painting has no shape of its own and floods the current clip, so the cell clip set in
  // RenderPicture is what keeps the white inside this cell.
  cairo_paint(cr);
}

// One digit-atlas glyph, filling its cell the way a bitmap font would.
void PaintGlyph(cairo_t* cr, const Cell& cell) {
  // The first word picks the colours and the second is the glyph itself. A style other than "red"
  // or "white" falls through to gold.
  const std::string& style = cell.Arg(0);
  TextStyle t;
  t.size = cell.height * 1.05;
  // The outline grows with the glyph but never drops below 1: a cell 42 high gets 3, and one under
  // 14 high still gets 1.
  t.outline = std::max(1.0, cell.height / 14.0);
  if (style == "red") {
    t.fill = Hex(0xff5a3c);
    t.outlineColor = Hex(0x3a0804);
  } else if (style == "white") {
    t.fill = Hex(0xfaf3e6);
    t.outlineColor = Hex(0x2a1c12);
  } else {
    t.fill = kGold;
    t.outlineColor = Hex(0x2a1606);
  }
  FitText(cr, cell.Arg(1), 0, 0, cell.width, cell.height, t);
}

// Buttons say by colour what they do: go on (red), look elsewhere (blue), your things
// (green), step back (stone), spend gold (gold).
Rgb ButtonColour(const std::string& word) {
  // Words are compared whole and with case, so a new button label, or "Start" for "START", drops
  // through to the stone colour at the end until it is listed here.
  for (const char* w : {"START", "BATTLE", "ROLL", "SPIN", "OK", "BUY", "EQUIP", "STOP"})
    if (word == w) return Hex(0xa3262a);
  for (const char* w : {"SHOP", "INTENSIFY", "LEVEL UP", "HERO", "PARTNER", "DUNGEON"})
    if (word == w) return Hex(0x2c5a9e);
  for (const char* w : {"BAG", "TREASURES"})
    if (word == w) return Hex(0x3d7a35);
  if (word == "CHANCE") return Hex(0xb07a1a);
  return Hex(0x5a504a);
}

// The words of small buttons: near white, so they stand out from every plate colour.
Rgb CaptionLight(bool down) {
  return down ? Lighter(kParchment, 0.5) : Lighter(kParchment, 0.85);
}

// A raised plate with a gold rim; pressed plates sink by their lip and darken.
void Plate(cairo_t* cr, double w, double h, Rgb body, bool down) {
  // With h = 50 the lip is 4 and the face is 44 high, starting at y = 1 when raised and y = 5 when
  // pressed. The face keeps its size in both states and only slides down by the lip.
  const double lip = std::max(2.0, h * 0.08);
  const double r = std::min(h * 0.3, 14.0);
  const double top = down ? lip : 0;
  // The dark slab goes down first, lower by one lip, so the face painted over it leaves just a
  // strip showing along the bottom. A pressed plate sits where the slab would be and needs none.
  if (!down) {
    RoundRect(cr, 1, lip + 1, w - 2, h - lip - 2, r);
    SetColor(cr, Darker(body, 0.55));
    cairo_fill(cr);
  }
  RoundRect(cr, 1, top + 1, w - 2, h - lip - 2, r);
  VerticalGradient(cr, top, top + h - lip, down ? Darker(body, 0.3) : Lighter(body, 0.12),
                   down ? Darker(body, 0.45) : Darker(body, 0.12));
  // Preserving the path lets the rim be stroked along the very same outline; a plain fill would
  // clear it and leave nothing to stroke.
  cairo_fill_preserve(cr);
  SetColor(cr, down ? kGoldDeep : kGold);
  cairo_set_line_width(cr, std::max(1.5, h / 22));
  cairo_stroke(cr);
  if (!down) {
    RoundRect(cr, 4, top + 3, w - 8, (h - lip) * 0.32, r * 0.7);
    SetColor(cr, {1, 1, 1}, 0.10);
    cairo_fill(cr);
  }
}

void PaintButton(cairo_t* cr, const Cell& cell) {
  const std::string& word = cell.Arg(0);
  const bool down = cell.Arg(1) == "down";
  const double w = cell.width, h = cell.height;
  const double lip = std::max(2.0, h * 0.08);
  // Small buttons keep their word tall enough to read, near white on a deeper plate.
  const bool small = h * 0.42 < kReadableCaption * 1.1;
  const Rgb body = ButtonColour(word);
  Plate(cr, w, h, small ? Darker(body, 0.25) : body, down);
  TextStyle t;
  t.size = h * 0.42;
  t.outline = std::max(1.0, h / 26);
  t.fill = down ? Darker(kParchment, 0.2) : kParchment;
  if (small) {
    t.size = std::max(t.size, kReadableCaption);
    t.minSize = kReadableCaption;
    t.outline = 1.2;
    t.fill = CaptionLight(down);
  }
  double textX = 6, textW = w - 12;
  if (cell.Arg(2) == "plus") {
    DrawIcon(cr, "plus", h * 0.42, (down ? lip : 0) + (h - lip) / 2, h * 0.5);
    textX = h * 0.75;
    textW = w - textX - 6;
  } else if (cell.Arg(2) == "after_price") {
    // The screen writes a price over the left part; the word keeps to the right of it.
    textX = w * 0.47;
    textW = w - textX - 6;
  }
  FitText(cr, word, textX, down ? lip : 0, textW, h - lip, t);
}

// One look of a square button, found by id. An empty word means the icon stands alone and is drawn
// larger; a pressed look is a row of its own with down set.
struct RoundIcon {
  const char* id;
  const char* icon;
  const char* word;
  bool down;
};

// RowWithId returns the first row for an id it can't find, so whatever stands first here is also
// what a mistyped id shows.
const RoundIcon kRoundIcons[] = {
    {"credits", "scroll", "CREDITS", false},
    {"prologue", "book", "STORY", false},
    {"sound", "note", "SOUND", false},
    {"options", "gear", "OPTION", false},
    {"home", "house", "HOME", false},
    {"bag", "bag", "BAG", false},
    {"shop", "cart", "SHOP", false},
    {"back", "arrow_left", "BACK", false},
    {"go", "play", "GO", false},
    {"go_down", "play", "GO", true},
    {"locked", "padlock", "LOCKED", false},
    {"back_down", "arrow_left", "BACK", true},
    {"arrow_up", "arrow_up", "", false},
};

// The small square buttons of the hub and the top bars: an icon and a word under it.
void PaintRoundButton(cairo_t* cr, const Cell& cell) {
  const RoundIcon& button = RowWithId(kRoundIcons, cell.Arg(0));
  const double w = cell.width, h = cell.height;
  Rgb body = std::string(button.id).rfind("go", 0) == 0 ? Hex(0xa3262a) : Hex(0x4a403a);
  if (std::string(button.id) == "locked") body = Hex(0x2e2a28);
  Plate(cr, w, h, body, button.down);
  const double lip = std::max(2.0, h * 0.08);
  const double top = button.down ? lip : 0;
  const bool worded = button.word[0] != '\0';
  const double iconSize = worded ? h * 0.4 : h * 0.66;
  DrawIcon(cr, button.icon, w / 2, top + (worded ? h * 0.28 : (h - lip) / 2), iconSize);
  if (worded) {
    TextStyle t;
    t.size = kReadableCaption;
    t.minSize = kReadableCaption;
    t.outline = 1.2;
    t.fill = CaptionLight(button.down);
    FitText(cr, button.word, 5, top + h * 0.55, w - 10, h * 0.3, t);
  }
}

// "NO ADS" gets a badge of its own built from stacked shapes; any other word is set in gold on a
// dark pill.
void PaintSign(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  const std::string& word = cell.Arg(0);
  if (word == "NO ADS") {
    // A ribbon badge: the ad-free edition.
    StarPath(cr, w / 2, h * 0.44, h * 0.42, h * 0.34, 12);
    SetColor(cr, kGold);
    cairo_fill_preserve(cr);
    SetColor(cr, kNight);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, h * 0.44, h * 0.3, 0, 2 * M_PI);
    SetColor(cr, Hex(0xa3262a));
    cairo_fill(cr);
    DrawIcon(cr, "crown", w / 2, h * 0.3, h * 0.22);
    TextStyle t;
    t.size = h * 0.2;
    t.outline = 1.5;
    FitText(cr, "NO ADS", w * 0.22, h * 0.38, w * 0.56, h * 0.2, t);
    // The ribbon comes after the star and disc because it has to lie across their lower part. Its
    // text below reuses the same style with only the size reduced.
    RoundRect(cr, w * 0.08, h * 0.74, w * 0.84, h * 0.22, 5);
    SetColor(cr, Hex(0x2c5a9e));
    cairo_fill_preserve(cr);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    t.size = h * 0.15;
    FitText(cr, "FULL VERSION", w * 0.1, h * 0.75, w * 0.8, h * 0.2, t);
    return;
  }
  // The radius is half of the inset height h - 4, which makes both ends full half circles. The
  // text box is inset by h / 2 on each side to stay off those curves, so the cell must be wider
  // than it is high.
  RoundRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
  SetColor(cr, kNight, 0.75);
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  TextStyle t;
  t.size = h * 0.5;
  t.fill = kGold;
  t.outline = 2;
  FitText(cr, word, h / 2, 0, w - h, h, t);
}

// The option page's buttons. The page names each row, so a lamp carries no word: the same two
// cells stand for a switch that is on or off and for the reset, pressed or not. A speed's
// button carries its word instead of the lamp.
void PaintLamp(cairo_t* cr, const Cell& cell) {
  const bool lit = cell.Arg(0) == "lit";
  const std::string& word = cell.Arg(1);
  const double w = cell.width, h = cell.height;
  Plate(cr, w, h, Hex(0x4a403a), !lit);
  const double lip = std::max(2.0, h * 0.08);
  const double top = lit ? 0 : lip;
  const double cy = top + (h - lip) / 2;
  if (!word.empty()) {
    TextStyle t;
    t.size = h * 0.5;
    t.outline = 1.5;
    t.fill = lit ? kGold : Darker(kGold, 0.35);
    FitText(cr, word, 6, top, w - 12, h - lip, t);
    return;
  }
  if (lit) RadialGlow(cr, w * 0.5, cy, h * 0.5, kPoison, 0.7);
  cairo_arc(cr, w * 0.5, cy, h * 0.22, 0, 2 * M_PI);
  SetColor(cr, lit ? Hex(0x9cf08a) : Hex(0x2a3a28));
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The same icon serves for a won and an empty star; only the colour handed to DrawIcon differs,
// and any word but "lit" gives the dull one.
void PaintStar(cairo_t* cr, const Cell& cell) {
  Rgb c = cell.Arg(0) == "lit" ? kGold : Hex(0x3a3430);
  DrawIcon(cr, "star", cell.width / 2.0, cell.height / 2.0, std::min(cell.width, cell.height), &c);
}

// A screen's name on a wooden plaque.
void PaintTitle(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  cairo_move_to(cr, 10, 4);
  cairo_line_to(cr, w - 10, 4);
  cairo_line_to(cr, w - 2, h / 2);
  cairo_line_to(cr, w - 10, h - 4);
  cairo_line_to(cr, 10, h - 4);
  cairo_line_to(cr, 2, h / 2);
  cairo_close_path(cr);
  VerticalGradient(cr, 4, h - 4, Lighter(kWood, 0.1), Darker(kWood, 0.35));
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The studs reach from 10.5 to 17.5 in from each end, and the title below starts at 24, so a
  // long name can't run into them as long as it stays in its box.
  for (double x : {14.0, w - 14}) {
    cairo_arc(cr, x, h / 2, 3.5, 0, 2 * M_PI);
    SetColor(cr, kGold);
    cairo_fill(cr);
  }
  TextStyle t;
  t.size = h * 0.46;
  t.fill = kGold;
  t.outline = 2;
  t.shadow = 2;
  FitText(cr, cell.Arg(0), 24, 4, w - 48, h - 8, t);
}

void PaintCaption(cairo_t* cr, const Cell& cell) {
  TextStyle t;
  t.size = std::max(cell.height * 0.8, kReadableCaption);
  t.minSize = kReadableCaption;
  t.align = Align::kLeft;
  t.fill = kGold;
  t.outline = 1.5;
  FitText(cr, cell.Arg(0), 2, 0, cell.width - 4, cell.height, t);
}

// Strike results are told apart by colour: pale blue for "MISS", yellow for "HIT" and hot red for
// anything else. Only "CRITICAL" also gets the dark red outline, so another word would be red with
// the usual night edge.
void PaintWord(cairo_t* cr, const Cell& cell) {
  const std::string& word = cell.Arg(0);
  TextStyle t;
  t.size = cell.height * 0.9;
  t.outline = 2.5;
  t.fill = word == "MISS" ? Hex(0xa8c0d8) : word == "HIT" ? Hex(0xffd24a) : Hex(0xff4a2a);
  t.outlineColor = word == "CRITICAL" ? Hex(0x3a0000) : kNight;
  FitText(cr, word, 0, 0, cell.width, cell.height, t);
}

// The burst behind a battle notice word.
void PaintSpark(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  // The margin of 2 holds the outline, half of whose width of 2 falls outside the path, clear of
  // the cell's clip.
  const double r = std::min(w, h) / 2 - 2;
  StarPath(cr, w / 2, h / 2, r, r * 0.62, 10, 0.1);
  SetColor(cr, Hex(0xffb02a));
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  StarPath(cr, w / 2, h / 2, r * 0.7, r * 0.45, 10, 0.4);
  SetColor(cr, Hex(0xfff0a0));
  cairo_fill(cr);
}

// Each listed condition has its own colour, and a word not listed here is drawn in light blue
// rather than rejected.
void PaintStatusWord(cairo_t* cr, const Cell& cell) {
  const std::string& word = cell.Arg(0);
  TextStyle t;
  t.size = cell.height * 0.9;
  t.outline = 2;
  t.fill = word == "POISONED"   ? Hex(0x7de05a)
           : word == "FAINTED"  ? Hex(0xffe04a)
           : word == "BLEEDING" ? Hex(0xff4a4a)
           : word == "HEALING"  ? Hex(0x9affd0)
                                : Hex(0x7ab8ff);
  FitText(cr, word, 1, 0, cell.width - 2, cell.height, t);
}

// A cloth ribbon: an opaque band with a gold rim, its tails folded behind. Returns the band's
// box (x, y, w, h) for the words laid on it.
struct Box {
  double x, y, w, h;
};

Box Ribbon(cairo_t* cr, double w, double h, double fold, Rgb band) {
  for (int side = 0; side < 2; ++side) {
    double x0 = side ? w - fold * 1.4 : 0;
    double x1 = side ? w : fold * 1.4;
    double tip = side ? w : 0;
    cairo_move_to(cr, x0, h * 0.28);
    cairo_line_to(cr, x1, h * 0.28);
    cairo_line_to(cr, x1, h * 0.92);
    cairo_line_to(cr, x0, h * 0.92);
    cairo_line_to(cr, tip + (side ? -fold * 0.5 : fold * 0.5), h * 0.6);
    cairo_close_path(cr);
    SetColor(cr, Darker(band, 0.4));
    cairo_fill_preserve(cr);
    SetColor(cr, kGoldDeep);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  const Box box{fold, h * 0.08, w - 2 * fold, h * 0.72};
  RoundRect(cr, box.x, box.y, box.w, box.h, 4);
  VerticalGradient(cr, box.y, box.y + box.h, Lighter(band, 0.08), Darker(band, 0.2));
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return box;
}

// The pub's jackpots.
void PaintBanner(cairo_t* cr, const Cell& cell) {
  const double h = cell.height;
  const Box box = Ribbon(cr, cell.width, h, h * 0.5, Hex(0xa3262a));
  TextStyle t;
  t.size = h * 0.45;
  t.fill = Hex(0xfff0c0);
  t.outline = 2;
  FitText(cr, cell.Arg(0), box.x + 6, box.y, box.w - 12, box.h, t);
}

// The battle's and the victory's word, on a ribbon of its own: the picture behind it is drawn
// with a light blend that lets the fight show through, the ribbon is not.
void PaintHeadline(cairo_t* cr, const Cell& cell) {
  const bool victory = cell.Arg(0) == "VICTORY";
  const double h = cell.height;
  const Box box = Ribbon(cr, cell.width, h, h * 0.32, victory ? Hex(0x8a1418) : Hex(0x5a1a10));
  TextStyle t;
  t.size = box.h * 0.9;
  t.fill = victory ? kGold : Hex(0xfff0d0);
  t.outline = 3;
  t.outlineColor = victory ? Hex(0x3a1200) : Hex(0x2a0606);
  t.shadow = 3;
  FitText(cr, cell.Arg(0), box.x + 8, box.y + 2, box.w - 16, box.h - 4, t);
}

// Crossed swords behind the title word, whose own ribbon is laid over their middle.
void PaintEmblem(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, side * 0.5);
    cairo_scale(cr, 1.8, 1.8);
    cairo_rotate(cr, -M_PI / 4);
    DrawIcon(cr, "sword", 0, 0, 90);
    cairo_restore(cr);
  }
}

struct Dungeon {
  const char* name;
  Rgb colour;
};

// The order is the level order: level 3 reads index 2, "SPIDER CAVES". The clamp in
// PaintDungeonRow relies on there being ten rows, so change both together.
const Dungeon kDungeons[] = {
    {"MOSSY CELLAR", Hex(0x3d6a35)}, {"GOBLIN WARREN", Hex(0x6a5a2a)},
    {"SPIDER CAVES", Hex(0x4a3a5a)}, {"BONE CRYPT", Hex(0x5a5a6a)},
    {"VENOM DEPTHS", Hex(0x2a5a4a)}, {"SUNKEN HALLS", Hex(0x2a4a6a)},
    {"HAUNTED KEEP", Hex(0x4a2a5a)}, {"IRON FORGE", Hex(0x6a3a2a)},
    {"DEMON GATE", Hex(0x6a1a1a)},   {"DRAGON'S LAIR", Hex(0x8a2a10)},
};

// A row of the hub's dungeon list: level, name and room for the stars and the start button.
void PaintDungeonRow(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  const bool locked = cell.Arg(0) == "locked";
  const int level = locked ? 0 : std::clamp(cell.IntArg(0, 1), 1, 10);
  Rgb body = locked ? Hex(0x2a2624) : kDungeons[level - 1].colour;
  RoundRect(cr, 3, 3, w - 6, h - 6, 10);
  VerticalGradient(cr, 3, h - 3, Darker(body, 0.1), Darker(body, 0.55));
  cairo_fill_preserve(cr);
  SetColor(cr, locked ? Hex(0x5a504a) : kGoldDeep);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Badge with the level number.
  cairo_arc(cr, 40, h / 2, 26, 0, 2 * M_PI);
  SetColor(cr, locked ? Hex(0x3a3430) : kNight, 0.85);
  cairo_fill_preserve(cr);
  SetColor(cr, locked ? Hex(0x5a504a) : kGold);
  cairo_stroke(cr);
  TextStyle t;
  if (locked) {
    DrawIcon(cr, "padlock", 40, h / 2, 32);
    t.fill = Hex(0x8a8078);
    t.size = 24;
    t.align = Align::kLeft;
    FitText(cr, "LOCKED", 78, 10, 150, h - 20, t);
    return;
  }
  t.size = 26;
  t.fill = kGold;
  t.outline = 1.5;
  FitText(cr, std::to_string(level), 18, h / 2 - 18, 44, 36, t);
  t.align = Align::kLeft;
  t.size = kReadableCaption;
  t.minSize = kReadableCaption;
  t.bold = false;
  t.fill = kParchment;
  t.outline = 0;
  FitText(cr, "LEVEL " + std::to_string(level), 78, 8, 140, 22, t);
  t.bold = true;
  t.size = 22;
  t.minSize = 22;
  t.fill = kParchment;
  t.outline = 1.5;
  FitText(cr, kDungeons[level - 1].name, 76, 32, 154, 34, t);
  // Sockets for the three stars.
  for (double x : {246.0, 283.0, 320.0}) {
    cairo_arc(cr, x, h / 2 + 1, 17, 0, 2 * M_PI);
    SetColor(cr, kNight, 0.45);
    cairo_fill(cr);
  }
}

}  // namespace

// The keys are the kinds that cells ask for by name. Assigning through [] replaces an entry
// already present, so a kind named here overrides the same one from AddScreenPainters, which
// FindPainter calls earlier.
void AddUiPainters(PainterTable& table) {
  table["blank"] = PaintBlank;
  table["glyph"] = PaintGlyph;
  table["button"] = PaintButton;
  table["round_button"] = PaintRoundButton;
  table["sign"] = PaintSign;
  table["lamp"] = PaintLamp;
  table["star"] = PaintStar;
  table["title"] = PaintTitle;
  table["caption"] = PaintCaption;
  table["word"] = PaintWord;
  table["spark"] = PaintSpark;
  table["status_word"] = PaintStatusWord;
  table["banner"] = PaintBanner;
  table["headline"] = PaintHeadline;
  table["emblem"] = PaintEmblem;
  table["dungeon_row"] = PaintDungeonRow;
}

}  // namespace dd::forge
