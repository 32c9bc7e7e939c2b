#include "canvas.h"
#include "painters.h"

namespace dd::forge {

void AddLootPainters(PainterTable& table) {
  (void)table;
}

}  // namespace dd::forge
