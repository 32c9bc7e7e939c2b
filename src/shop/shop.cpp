#include "shop/shop.h"

#include "hub/placeholder_screen.h"

namespace dd {

std::shared_ptr<Scene> Shop::scene() {
  return PlaceholderScene("Shop");
}

}  // namespace dd
