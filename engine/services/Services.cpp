/*
 * Picks the concrete class behind each service interface and hands it over as a unique_ptr to the
 * interface. Audio and web delivery depend on whether the run is headless; the other three
 * services are the same in both.
 */
#include "engine/services/Services.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/CurlWeb.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/HeadlessAudio.h"
#include "engine/services/LocalAds.h"
#include "engine/services/MixerAudio.h"
#include "engine/services/PanelWebPopups.h"
#include "engine/services/SilentAudio.h"

namespace eng {

std::unique_ptr<Audio> makeAudio(bool headless, const Files& files) {
    if (headless) {
        // The clock is read when the backend calls it, and gives 0 while no engine exists.
        return std::make_unique<HeadlessAudio>(files, [] { return Engine::exists() ? Engine::current().runMs() : 0.0; });
    }
    std::string why;
    if (auto mixer = MixerAudio::open(files, why)) return mixer;
    // Static, so a second silent start in the same process is not logged again.
    static bool told = false;
    if (!told) {
        told = true;
        logLine("audio: no audio device (" + why + "); the game runs silently");
    }
    return std::make_unique<SilentAudio>(files);
}

std::unique_ptr<Web> makeWeb(Engine& engine) {
    // On the fake clock a reply must land in the same frame in every run, however loaded the machine.
    return std::make_unique<CurlWeb>(engine.files(), engine.config().headless ? CurlWeb::Delivery::Lockstep
                                                                              : CurlWeb::Delivery::Live);
}

std::unique_ptr<WebPopups> makeWebPopups(Engine& engine) { return std::make_unique<PanelWebPopups>(engine); }

std::unique_ptr<Ads> makeAds(Engine& engine) { return std::make_unique<LocalAds>(engine); }

std::unique_ptr<Analytics> makeAnalytics(const Files& files, Engine& engine) {
    // The engine is captured by reference, so it must outlive the analytics object.
    return std::make_unique<FileAnalytics>(files, [&engine] { return engine.localTime(); });
}

}  // namespace eng
