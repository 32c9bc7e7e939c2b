#pragma once

// A painter draws one cell of a picture: the context's origin is the cell's upper-left corner,
// drawing is clipped to the cell, and the cell's kind and words say what to show.

#include <cairo.h>

#include <cstddef>
#include <map>
#include <string>

#include "manifest.h"

namespace dd::forge {

using Painter = void (*)(cairo_t* cr, const Cell& cell);
using PainterTable = std::map<std::string, Painter>;

// Each painter file registers the kinds it draws.
void AddScreenPainters(PainterTable& table);
void AddUiPainters(PainterTable& table);
void AddPanelPainters(PainterTable& table);
void AddFigurePainters(PainterTable& table);
void AddMonsterPainters(PainterTable& table);
void AddLootPainters(PainterTable& table);
void AddEffectPainters(PainterTable& table);
void AddScenePainters(PainterTable& table);
void AddAppIconPainters(PainterTable& table);
void AddWebIconPainters(PainterTable& table);

// nullptr for a kind no painter knows.
Painter FindPainter(const std::string& kind);

// The row of a painter's table whose id is the given word; the first row for an unknown word.
template <typename Row, std::size_t N>
const Row& RowWithId(const Row (&table)[N], const std::string& id) {
  for (const Row& row : table) {
    if (id == row.id) return row;
  }
  return table[0];
}

// A labelled stand-in for kinds that have no painter yet.
void PaintPlaceholder(cairo_t* cr, const Cell& cell);

}  // namespace dd::forge
