#include "canvas.h"
#include "painters.h"

namespace dd::forge {

void AddEffectPainters(PainterTable& table) {
  (void)table;
}

}  // namespace dd::forge
