#pragma once
// The banner of the "inneractive" network, from an advert module that nothing loads. It goes
// through the engine's advert service, which draws it in its banner strip and nowhere else.
namespace ad {

inline constexpr const char* kNetwork = "inneractive";
inline constexpr double kRefreshMs = 60000;

// Shows the banner at (x, y) and shows it afresh every minute; with a duration above 0 it is
// taken away that many ms later. A newer banner ends the refreshing and the hiding of the
// one before.
void createAd(float x, float y, double durationMs);

}  // namespace ad
