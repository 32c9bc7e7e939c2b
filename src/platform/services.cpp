/*
 * Every Platform() call returns the same Services, created with null pointers.
 */
#include "platform/services.h"

namespace dd {

Services& Platform() {
  static Services services;
  return services;
}

}  // namespace dd
