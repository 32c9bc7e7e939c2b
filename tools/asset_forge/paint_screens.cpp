#include "canvas.h"
#include "painters.h"

namespace dd::forge {

void AddScreenPainters(PainterTable& table) {
  (void)table;
}

}  // namespace dd::forge
