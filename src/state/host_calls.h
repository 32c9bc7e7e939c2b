#pragma once

namespace dd {

// The two calls the game makes to its host application. Without a host they do nothing.
void ShowInterstitialAd();     // "showIntersAd"
void OpenAdFreeEditionPage();  // "execURLNoAdVer"

}  // namespace dd
