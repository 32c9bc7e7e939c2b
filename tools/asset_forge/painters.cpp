/*
 * Maps a cell's kind to the function that draws it, and draws a labelled box for callers that find
 * none.
 */
#include "painters.h"

#include "canvas.h"

namespace dd::forge {

Painter FindPainter(const std::string& kind) {
  // Built on the first call and const afterwards, so a painter may look up another while drawing,
  // as PaintMaskableIcon does.
  static const PainterTable table = [] {
    PainterTable t;
    AddScreenPainters(t);
    AddUiPainters(t);
    AddPanelPainters(t);
    AddFigurePainters(t);
    AddMonsterPainters(t);
    AddLootPainters(t);
    AddEffectPainters(t);
    AddScenePainters(t);
    AddAppIconPainters(t);
    AddWebIconPainters(t);
    return t;
  }();
  auto it = table.find(kind);
  return it == table.end() ? nullptr : it->second;
}

void PaintPlaceholder(cairo_t* cr, const Cell& cell) {
  double w = cell.width, h = cell.height;
  RoundRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.12);
  SetColor(cr, palette::kStone);
  cairo_fill_preserve(cr);
  SetColor(cr, palette::kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Kind "button" with words "OK" and "down" gives "button OK down".
  std::string label = cell.kind;
  for (const std::string& a : cell.args) label += " " + a;
  TextStyle style;
  style.size = std::min(24.0, h * 0.5);
  FitText(cr, label, 4, 2, w - 8, h - 4, style);
}

}  // namespace dd::forge
