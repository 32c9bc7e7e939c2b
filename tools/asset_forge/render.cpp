/*
 * Renders a picture by looking up a painter for each cell in list order, so later cells cover
 * earlier ones where they overlap.
 */
#include "render.h"

#include "painters.h"

namespace dd::forge {

cairo_surface_t* RenderPicture(const Picture& picture, std::string* unknownKind) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  cairo_t* cr = cairo_create(surface);
  for (const Cell& cell : picture.cells) {
    // A cairo clip can only shrink; without this save and its restore, each cell would be confined
    // to the cells before it.
    cairo_save(cr);
    cairo_translate(cr, cell.x, cell.y);
    cairo_rectangle(cr, 0, 0, cell.width, cell.height);
    cairo_clip(cr);
    Painter paint = FindPainter(cell.kind);
    if (paint) {
      paint(cr, cell);
    } else {
      if (unknownKind && unknownKind->empty()) *unknownKind = cell.kind;
      PaintPlaceholder(cr, cell);
    }
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace dd::forge
