/*
 * Finds an icon's drawing function by name and runs it in a coordinate system scaled to the
 * caller's size; it also holds the fill-and-outline step the icons share.
 */
#include "icons.h"

#include <map>

#include "icon_table.h"

namespace dd::forge {

void FillOutlined(cairo_t* cr, Rgb fill, double outline) {
  SetColor(cr, fill);
  // Keeps the path for the outline; the stroke below then clears it, so the caller's next shape
  // starts afresh.
  cairo_fill_preserve(cr);
  SetColor(cr, palette::kNight);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

bool DrawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double size,
              const Rgb* tint) {
  // Built on the first call and only read after that.
  static const IconTable table = [] {
    IconTable t;
    AddObjectIcons(t);
    AddGearIcons(t);
    AddMarkIcons(t);
    AddFaceIcons(t);
    return t;
  }();
  auto it = table.find(name);
  if (it == table.end()) return false;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Icons are 100 units wide, so size 80 scales by 0.8, outlines included.
  cairo_scale(cr, size / 100.0, size / 100.0);
  it->second(cr, tint);
  cairo_restore(cr);
  return true;
}

}  // namespace dd::forge
