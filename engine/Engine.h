#pragma once
// The engine: the stage, the clock, the frame loop and every platform service.
// Game code reaches it through eng::engine() and the display:: functions; there is one
// current engine at a time (tests make a fresh one per case).
//
// One frame, always in this order:
//   1. input events queued since the last frame (touches, keys, system notices), in order
//   2. timers that are due
//   3. frame listeners ("enterFrame"), in the order they were added
//   4. tweens
//   5. sprites advance and send their events
//   6. web replies and service callbacks that arrived meanwhile (headless: the frame first
//      waits until every transfer in flight has ended, so their replies all land here); then
//      the pictures from outside decoded meanwhile (headless: every one asked for so far)
//   7. drawing (headless: only when a screenshot is asked for)
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/Timers.h"
#include "engine/Tweens.h"

namespace eng {

class Renderer;
class TextureCache;
class FontCache;
class Audio;
class Web;
class WebPopups;
class Ads;
class Analytics;

struct EngineConfig {
    bool headless = true;
    std::string documentsDir;
    std::string resourceDir;
    DeviceInfo device;
    int windowW = 960, windowH = 640;  // pixels of the window / the screenshot
    double frameMs = 1000.0 / 60.0;    // fake clock step (headless)
};

class Engine {
public:
    explicit Engine(EngineConfig cfg);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();   // aborts with a message when there is none
    static bool exists();

    const EngineConfig& config() const { return cfg_; }
    Group& stage() { return *stage_; }
    const GroupPtr& stagePtr() const { return stage_; }
    // Drawn after the stage, above everything the game makes: web popups and advert panels.
    Group& overlay() { return *overlay_; }

    // Clock: ms since the start of the run (fake in headless: frames * frameMs).
    double runMs() const;
    LocalTime localTime() const;
    void setLocalTimeOverride(std::function<LocalTime()> fn) { localTimeFn_ = std::move(fn); }

    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Files& files() { return *files_; }
    const DeviceInfo& device() const { return cfg_.device; }
    DeviceInfo& mutableDevice() { return cfg_.device; }

    Audio& audio();
    Web& web();
    // Puts another web service in place and hands back the one it replaces (tests wrap the
    // real one to see what is asked of it).
    std::unique_ptr<Web> swapWeb(std::unique_ptr<Web> web);
    WebPopups& popups();
    Ads& ads();
    Analytics& analytics();
    TextureCache& textures();
    FontCache& fonts();

    // Listeners answer true to say they took the event; a touch or key taken by one listener
    // goes to no later one (frame and system listeners all run). Ids are for removal; adding
    // and removing during dispatch is safe (a listener added during dispatch runs from the next
    // event, one removed during it is not called again).
    int addFrameListener(std::function<void(const FrameEvent&)> fn);
    int addTouchListener(std::function<bool(const TouchEvent&)> fn);
    int addKeyListener(std::function<bool(const KeyEvent&)> fn);
    int addSystemListener(std::function<void(const SystemEvent&)> fn);
    // Filters see every touch before the touch listeners and may swallow it (answer true):
    // the services' panels on the overlay use this.
    int addTouchFilter(std::function<bool(const TouchEvent&)> fn);
    // While a filter blocks keys (a running video), key events reach no listener.
    int addKeyFilter(std::function<bool(const KeyEvent&)> fn);
    void removeListener(int id);

    // Input is queued and delivered at the start of the next frame.
    void queueTouch(TouchEvent e);
    void queueKey(KeyEvent e);
    void queueSystem(SystemEvent e);
    // The run is ending (the window closed, a termination signal, the last frame): the
    // system listeners hear "applicationExit" at once, while everything still exists.
    void notifyExit();
    // Convenience for scripts and tests: a touch at a logical point with the engine's own ids.
    void queueTouchAt(TouchEvent::Phase phase, float x, float y);

    // Runs one frame. Headless: the fake clock first advances by frameMs.
    // In a window the caller passes the real elapsed time.
    void stepFrame();
    void stepFrameAt(double runMs);
    long frameCount() const { return frame_; }

    // Drawing. A screenshot draws the stage with the engine's one renderer and reads it back:
    // the window's, or headless an offscreen one at the window's pixel size, made at the
    // first screenshot. The renderer set here owns the pictures (see Renderer).
    bool screenshot(const std::string& pngPath);
    Renderer* renderer() { return renderer_.get(); }
    void setRenderer(std::unique_ptr<Renderer> r);
    // Logical points per device pixel of the picture, across and down (0.5 for 960x640).
    float contentScaleX() const;
    float contentScaleY() const;
    // Pixel memory of the pictures in use, in bytes.
    std::size_t textureMemoryBytes() const;

    // Every sprite on the stage advances each frame; they register themselves here.
    void registerSprite(Sprite* s);
    void unregisterSprite(Sprite* s);

    // Random numbers shared by the game (seeded from --seed or the clock).
    std::mt19937& rng() { return rng_; }
    void seed(unsigned s) { rng_.seed(s); }

    // Device services.
    // Outside the game (recorded in headless): only http and https addresses; answers
    // whether it was handed on.
    bool openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void setIdleTimer(bool on) { idleTimer_ = on; }
    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }

    // Callbacks posted by services from the frame loop's own side (web replies, audio ends)
    // run in step 6 of the frame.
    void post(std::function<void()> fn);

private:
    struct ListenerSlot;
    void dispatchInput();
    EngineConfig cfg_;
    GroupPtr stage_;
    GroupPtr overlay_;
    Timers timers_;
    Tweens tweens_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Web> web_;
    std::unique_ptr<WebPopups> popups_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Analytics> analytics_;
    std::function<LocalTime()> localTimeFn_;
    std::mt19937 rng_;
    double now_ = 0;
    long frame_ = 0;
    bool quitRequested_ = false;
    bool idleTimer_ = true;
    bool statusBarHidden_ = false;
    std::vector<std::string> openedURLs_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

inline Engine& engine() { return Engine::current(); }

// Making display objects. parent nullptr puts the object on the stage. Paths are relative
// to the resource folder unless a base is given.
namespace display {
Group& stage();
GroupPtr newGroup(Group* parent = nullptr);
// A picture shown at w by h points; nothing (and a logged reason) when the file is missing.
std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, float w, float h,
                                    Base base = Base::Resource);
// At its natural size: one point per pixel.
std::shared_ptr<Image> newImage(Group* parent, const std::string& path, Base base = Base::Resource);
// A picture from outside the game (a file of the documents folder that a server sent), to be
// shown at w by h points: decoded away from the frame loop at the pixels those cover on the
// screen (TextureCache::requestOutside). `ready` gets the image, in no group yet, or nothing
// when the picture is missing or refused; dropping the answer drops the request.
std::shared_ptr<void> newOutsideImageRect(const std::string& path, float w, float h,
                                          std::function<void(std::shared_ptr<Image>)> ready);
// Top-left corner at (left, top); reference point at the centre.
std::shared_ptr<Rect> newRect(Group* parent, float left, float top, float w, float h);
// Top-left corner of the text at (left, top); reference point at the centre.
std::shared_ptr<Text> newText(Group* parent, const std::string& text, float left, float top,
                              const std::string& font, float size);
std::shared_ptr<Line> newLine(Group* parent, float x1, float y1, float x2, float y2);
// Frames given in pixels; nothing when the picture is missing.
std::shared_ptr<SpriteSheet> newImageSheet(const std::string& path, std::vector<SheetFrame> frames,
                                           int sheetW, int sheetH);
SpritePtr newSprite(Group* parent, std::shared_ptr<SpriteSheet> sheet, std::vector<SpriteSequence> sequences);
// The font the platform uses when a game font is missing.
const char* nativeSystemFont();
}  // namespace display

}  // namespace eng
