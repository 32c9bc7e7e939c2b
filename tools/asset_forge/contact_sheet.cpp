/*
 * Lays the manifest's pictures out on one grid page, ten to a row, and saves the page as a PNG.
 * Each picture is shrunk to its tile if needed and painted over a checkerboard, with its name and
 * its pixel size below. Picture i of the manifest is drawn from surface i of the list, so the two
 * must run in the same order and the list must not be shorter.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cstdio>

#include "canvas.h"

namespace dd::forge {

namespace {

constexpr int kColumns = 10;
constexpr int kTile = 220;
constexpr int kCaption = 34;
constexpr int kGap = 8;

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  const double square = 8;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // The last square of a row or column may stick out past w or h; the clip cuts it off, and the
  // restore lifts the clip again.
  for (int j = 0; j * square < h; ++j)
    for (int i = 0; i * square < w; ++i) {
      SetColor(cr, (i + j) % 2 ? Hex(0x6a6a6a) : Hex(0x8a8a8a));
      cairo_rectangle(cr, x + i * square, y + j * square, square, square);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

}  // namespace

bool WriteContactSheet(const Manifest& manifest, const std::vector<cairo_surface_t*>& pictures,
                       const std::string& path, std::string* error) {
  const int count = static_cast<int>(manifest.pictures.size());
  // Rounds up, so 23 pictures give (23 + 9) / 10 = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  const int cellW = kTile + kGap, cellH = kTile + kCaption + kGap;
  cairo_surface_t* page =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * cellW + kGap, rows * cellH + kGap);
  cairo_t* cr = cairo_create(page);
  SetColor(cr, Hex(0x202020));
  cairo_paint(cr);
  for (int i = 0; i < count; ++i) {
    const Picture& p = manifest.pictures[i];
    // With a cell of 228 by 262, picture 12 sits in column 2 of row 1, at x = 464 and y = 270.
    double x = kGap + (i % kColumns) * cellW, y = kGap + (i / kColumns) * cellH;
    // The cap of 1.0 keeps small pictures at their own size. A 440 x 110 picture gets 0.5, becomes
    // 220 x 55 and is moved down 82.5 to sit mid-tile.
    double scale = std::min(1.0, std::min(double(kTile) / p.width, double(kTile) / p.height));
    double w = p.width * scale, h = p.height * scale;
    double px = x + (kTile - w) / 2, py = y + (kTile - h) / 2;
    Checkerboard(cr, px, py, w, h);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pictures[i], 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    TextStyle name;
    name.size = 12;
    name.bold = false;
    name.fill = Hex(0xf0f0f0);
    FitText(cr, p.name, x, y + kTile + 2, kTile, 14, name);
    char size[32];
    std::snprintf(size, sizeof size, "%d x %d", p.width, p.height);
    name.fill = Hex(0xe8b33a);
    FitText(cr, size, x, y + kTile + 17, kTile, 14, name);
  }
  cairo_destroy(cr);
  // The context is finished with by now, but the page must live until it has been written.
  cairo_status_t status = cairo_surface_write_to_png(page, path.c_str());
  cairo_surface_destroy(page);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace dd::forge
