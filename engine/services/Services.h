#pragma once
// Makers of the platform services. The engine calls them once, when it is made.
#include <memory>

#include "engine/Ads.h"
#include "engine/Analytics.h"
#include "engine/Audio.h"
#include "engine/Web.h"
#include "engine/WebPopups.h"

namespace eng {

class Engine;
class Files;

// Headless: the recording backend. In a window: SDL_mixer at 22050 Hz, or silence (said once
// in the log) when the machine has no audio device.
std::unique_ptr<Audio> makeAudio(bool headless, const Files& files);
std::unique_ptr<Web> makeWeb(Engine& engine);
std::unique_ptr<WebPopups> makeWebPopups(Engine& engine);
std::unique_ptr<Ads> makeAds(Engine& engine);
std::unique_ptr<Analytics> makeAnalytics(const Files& files, Engine& engine);

}  // namespace eng
