#pragma once
// Boots the whole game headless, through the real start-up (RegisterScreens, then
// StartGame), in a fresh temporary documents folder, with the fake clock and a seeded random
// generator. One harness per test; destroying it shuts the game down and removes the folder.
// Every server address points at a loopback port that refuses connections, so nothing that
// happens to listen at the default addresses answers; tests with a server of their own set
// its address after booting.
//
//   GameHarness g;                 // booted; the Android start picture already passed
//   g.stepUntilState("MainMenu");
//   g.tap(240, 160);               // down and up, then one frame
//   g.key("back");                 // down and up, then one frame
//   Value s = g.load("MainSettings.cfg");
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Options.h"
#include "frame/Value.h"

class CGameState;

class GameHarness {
public:
    struct Config {
        unsigned seed = 1;
        int scale = 1;            // --scale: 1 or 2; 0 lets the game choose
        int level = 0;            // --level: start in this level (0: the main menu)
        eng::DeviceInfo device;   // Android by default
        // Step frames after booting until the first state is current (past the Android
        // start picture's 5 seconds).
        bool waitForFirstState = true;
        // Folder to use as the documents folder; empty: a new temporary one (removed at the end).
        std::string documentsDir;
        // Log lines are kept in log(); with this on they also go to standard error.
        bool echoLog = false;
        // The main menu's interstitial covers the screen and takes every touch until it is
        // tapped away; off (the build switch noAds) unless a test is about adverts.
        bool adverts = false;
    };

    GameHarness();
    explicit GameHarness(Config cfg);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // A second run: shuts the game down and boots it again on the same documents folder.
    void restart();

    // The build's own levels, for tests that read the level table without booting the game
    // (a harness boots with them, unless levels were read before). A level file that does
    // not read fails the test here.
    static std::string ShippedLevelFolder();
    static bool LoadShippedLevels();

    eng::Engine& engine();
    const std::string& documentsDir() const { return docs_; }

    // Frames of the fake clock (1/60 s each).
    void step(int frames = 1);
    void stepMs(double ms);
    // Steps until the named state is current; false after maxFrames.
    bool stepUntilState(const std::string& name, int maxFrames = 600);
    // Steps until `done` holds; false after maxFrames. The headless engine waits for every
    // transfer in flight before each frame, so a reply lands in the frame after its request
    // however loaded the machine is: a bound in frames holds as exactly as the clock does.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600);

    // Input, delivered in the next frame; tap and key step one frame themselves.
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void tap(float x, float y);
    void key(const std::string& name);                       // down, then up
    void keyPhase(const std::string& name, const std::string& phase);

    // The state manager's view.
    std::string state() const;
    CGameState* currentState() const;
    std::vector<std::string> history() const;

    // Saved files of the documents folder.
    Value load(const std::string& file) const;
    bool fileExists(const std::string& file) const;
    std::string readFile(const std::string& file) const;
    void writeFile(const std::string& file, const std::string& text) const;

    // The display tree: the first object (depth first, from the stage) with this name tag,
    // or whose picture path ends with `pathSuffix`.
    eng::DisplayObject* findByName(const std::string& name) const;
    eng::Image* findImage(const std::string& pathSuffix) const;
    // Every visible picture's path, bottom to top (for quick looks in failing tests).
    std::vector<std::string> visibleImages() const;

    bool screenshot(const std::string& pngPath);

    // Every log line of the game and of the engine since the harness was made.
    const std::vector<std::string>& log() const { return log_; }
    bool logged(const std::string& part) const;

private:
    void boot();
    void shutdown();
    Config cfg_;
    std::string docs_;
    int refusingSocket_ = -1;  // the port every server address points at
    bool ownDocs_ = false;
    std::unique_ptr<eng::Engine> engine_;
    std::vector<std::string> log_;
};
