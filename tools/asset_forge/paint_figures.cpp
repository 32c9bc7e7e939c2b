#include "canvas.h"
#include "painters.h"

namespace dd::forge {

void AddFigurePainters(PainterTable& table) {
  (void)table;
}

}  // namespace dd::forge
