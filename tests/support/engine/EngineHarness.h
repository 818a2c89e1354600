#pragma once
// A headless engine for tests: fake clock (1000/60 ms a frame), a fresh temporary documents
// folder (removed at the end), the generated resource folder. Hold one, or derive from it.
//
//   EngineHarness h;
//   auto r = eng::display::newRect(nullptr, 10, 10, 50, 50);
//   h.tap(35, 35);            // down, a frame, up, a frame
//   h.advanceMs(1000);        // frames until a second of game time has passed
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Engine.h"

class EngineHarness {
public:
    struct Config {
        std::string resourceDir = POMVALE_TEST_RES_DIR;
        std::string documentsDir;  // empty: a new temporary folder, removed at the end
        eng::DeviceInfo device;
        int windowW = 960, windowH = 640;
        unsigned seed = 1;
    };

    EngineHarness();
    explicit EngineHarness(Config cfg);
    virtual ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    eng::Engine& engine() { return *engine_; }
    eng::Group& stage() { return engine_->stage(); }
    const std::string& documentsDir() const { return docs_; }
    const std::string& resourceDir() const { return cfg_.resourceDir; }

    // Time.
    void step(int frames = 1);
    void advanceMs(double ms);  // whole frames until the clock has moved on by at least ms
    double nowMs() const { return engine_->runMs(); }

    // Input: queued, then delivered in the next frame. tap and pressKey step themselves.
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void tap(float x, float y);  // down, one frame, up, one frame
    void key(const std::string& name, const std::string& phase);
    void pressKey(const std::string& name);  // down, one frame, up, one frame

    // The display tree, depth first from the stage (the overlay after it), bottom to top.
    std::vector<eng::DisplayObject*> all(bool visibleOnly = false) const;
    std::vector<eng::DisplayObject*> findByKind(eng::DisplayObject::Kind kind, bool visibleOnly = false) const;
    eng::Text* findText(const std::string& text, bool visibleOnly = false) const;
    std::vector<eng::Text*> textsContaining(const std::string& part, bool visibleOnly = true) const;
    eng::DisplayObject* findByName(const std::string& name, bool visibleOnly = false) const;
    eng::Image* findImage(const std::string& pathSuffix, bool visibleOnly = false) const;
    // Visible objects (not groups) whose content bounds hold the point, topmost first.
    std::vector<eng::DisplayObject*> objectsAt(float x, float y) const;
    static bool isVisibleOnScreen(const eng::DisplayObject& obj);

    // Files of the documents folder.
    std::optional<std::string> readDocument(const std::string& name) const;
    void writeDocument(const std::string& name, const std::string& text) const;
    bool documentExists(const std::string& name) const;

    // Screenshot at the window's pixel size; true when written.
    bool screenshot(const std::string& pngPath);
    // A path in the temporary folder for outputs of the test.
    std::string tempPath(const std::string& name) const;

protected:
    // For harnesses that boot more on the engine (the game harness).
    void shutdown();
    void boot();
    Config cfg_;

private:
    void walk(const eng::DisplayObject& obj, bool visibleOnly, std::vector<eng::DisplayObject*>& out) const;
    std::string docs_;
    std::string tmpRoot_;
    bool ownsDocs_ = false;
    std::unique_ptr<eng::Engine> engine_;
};
