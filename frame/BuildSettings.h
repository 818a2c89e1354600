#pragma once
// Settings of the build that are addresses and identifiers (score servers, analytics keys,
// advert units, store pages). They come from "build.cfg" in the resource folder, a file in
// the saved-file format or of key=value lines; a missing file or key gives the defaults,
// which point at the loopback address or at placeholders, so nothing leaves the machine
// unless someone sets an address.
//
// Keys:
//   serverLinkProduction, serverLinkTest        score server base addresses (end with "/")
//   flurryKeyIOS, flurryKeyOther                 analytics keys, standard variant
//   flurryKeyHalloweenIOS, flurryKeyHalloweenOther   analytics keys, seasonal variant
//   admobAndroid, admobIPhone                    interstitial unit identifiers
//   androidPackage                               the game's Android package identifier
//   lunarPublisher, lunarChannelIPad, lunarChannelIPhone, lunarChannelOther
//                                                the banner package's publisher and channels
//   inneractiveAppId                             the "inneractive" network's application id
//   interstitialIntervalSeconds                  after the first, the fewest seconds between two
//                                                interstitials the local advert service fills
//   rateUrlAndroid, rateUrlOther                 the game's store pages
//   crossPromoUrlAndroid, crossPromoUrlOther     the cross-promoted game's store pages
//   moreGamesServer                              the more-games catalogue server base address
//   gameServer                                   the connectivity probe's server base address
//   debugMenuSequence                            the debug menu's opening taps (no default)
//   shareLinkFacebook, shareLinkTwitter          the share links in the posted score messages
#include <string>

#include "frame/Value.h"

// Reads "build.cfg" from the resource folder of the current engine (defaults when missing).
void LoadBuildSettings();
// Parses the text of a build settings file over the defaults.
void LoadBuildSettingsFromText(const std::string& text);
// key=value lines that LoadBuildSettings applies after the file on every load, for tests
// that must not reach whatever happens to answer at the default addresses.
void SetBuildSettingsOverride(const std::string& keyValueLines);
// The setting, or its default; the empty text for an unknown key.
std::string BuildSetting(const std::string& key);
// The defaults alone.
std::string DefaultBuildSetting(const std::string& key);
