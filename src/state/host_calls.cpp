/*
 * Passes each request to the platform's host as a static method name, looking the host up on every
 * call.
 */
#include "state/host_calls.h"

#include "platform/host.h"
#include "platform/services.h"

namespace dd {
namespace {

void Call(const char* method) {
  if (Host* host = Platform().host) host->CallStatic(method);
}

}  // namespace

void ShowInterstitialAd() {
  Call("showIntersAd");
}

void OpenAdFreeEditionPage() {
  Call("execURLNoAdVer");
}

}  // namespace dd
