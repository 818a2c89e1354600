#pragma once
// The start-up of the game, the frame step, touch routing and the global functions other
// parts of the game call.
#include <functional>
#include <string>

namespace eng {
class Engine;
struct Options;
struct WebPopupRequest;
}

// Builds every service in the start-up order and registers the listeners. Screens must be
// registered with CGameStateManager before.
void StartGame(eng::Engine& engine, const eng::Options& options);
// Drops every global the start-up made, so a new engine can boot a fresh game (tests).
void ShutdownGame();

// The frame step: dt is now minus the last frame's time, replaced by 1 when above 500 or
// below 1. Does nothing while GameIsPaused.
void GameFrameStep(double nowMs);
// Replaces an out-of-range step by 1.
double ClampFrameStep(double dt);

// The in-level advert strip: along the bottom of the screen, this far in from its left.
inline constexpr float kAdStripX = 10, kAdStripW = 360, kAdStripH = 45;
void showLeadboltBanner();
void hideLeadboltBanner();
// The banner's address hook: logs the address; a page other than the banner's that the
// player's tap asked for is opened outside the game as well. Answers true: what the page asks
// for by itself (a redirect, a refresh) stays in the banner.
bool showPage(const eng::WebPopupRequest& event);

void PauseApp();
void ResumeApp();
void BlockDevice();
void UnblockDevice();

// Work of other parts of the game that belongs at fixed points of the start-up. Hooks run in
// the order their keys were first registered; registering a key again replaces its hook
// (registration may run per boot).
enum class StartupHook {
    LoadModules,      // step 12, after the frame's own modules: screens' and services' load-time work
    MakeAnimFactory,  // step 19, before the audio manager: g_af
    Shutdown,         // ShutdownGame: drop the globals made by the hooks above
};
void SetStartupHook(StartupHook point, const std::string& key, std::function<void()> fn);
