/*
 * Runs the engine: one object owns the stage, the overlay, the clock and the services, and
 * stepFrameAt drives them all once per frame. Input goes from the queue calls into one deque, and
 * dispatchInput hands it to filters first and listeners after. Listeners, posted callbacks and
 * registered sprites live in Impl, where changes made during a frame are held back so that running
 * loops stay valid. The display functions at the end build objects on the current engine, so an
 * engine must exist before they are called.
 */
#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>

#include "engine/Ads.h"
#include "engine/Analytics.h"
#include "engine/Audio.h"
#include "engine/FontCache.h"
#include "engine/Log.h"
#include "engine/Placement.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Web.h"
#include "engine/WebPopups.h"
#include "engine/services/Services.h"

// Handed to posix_spawnp in openURL so that the started program inherits this process's
// environment.
extern char** environ;

namespace eng {

namespace {
// Not owned: the constructor points it at the new engine, and the destructor clears it only if it
// still points at the engine being destroyed.
Engine* g_current = nullptr;

// Listeners of one kind, safe to add to and remove from while they are being called. Each
// listener lives on the heap, so that one being called stays put while the list grows, and
// a dispatch copies nothing.
template <class Fn>
class ListenerList {
public:
    void add(int id, Fn fn) { slots_.push_back(std::make_unique<Slot>(Slot{id, std::move(fn), true})); }
    // Marks matching slots dead and leaves the erasing to compact, so a listener may remove itself
    // while it runs without its function being destroyed under it. A second removal of the same id
    // answers false, because only live slots count.
    bool remove(int id) {
        bool found = false;
        for (auto& s : slots_)
            if (s->id == id && s->live) {
                s->live = false;
                found = true;
            }
        compact();
        return found;
    }
    // Calls each listener that existed when the dispatch began; stops at the first that
    // answers true when `stopOnTrue`. Answers whether one did.
    template <class Ev>
    bool dispatch(const Ev& ev, bool stopOnTrue) {
        // Taken before any call: a listener added by a listener lands at index n or later and
        // waits for the next event.
        const size_t n = slots_.size();
        bool taken = false;
        ++depth_;
        for (size_t i = 0; i < n && i < slots_.size(); ++i) {
            Slot* s = slots_[i].get();
            if (!s->live) continue;
            // The listener's return type decides at compile time. Listeners returning void have no
            // answer to give, so for them the dispatch runs to the end and answers false.
            if constexpr (std::is_same_v<decltype(s->fn(ev)), bool>) {
                if (s->fn(ev)) {
                    taken = true;
                    if (stopOnTrue) break;
                }
            } else {
                s->fn(ev);
            }
        }
        // Lowered before compact, which erases only at depth 0. With nested dispatches the inner
        // one goes from 2 to 1 and erases nothing, so the outer loop's indexes keep their meaning.
        --depth_;
        compact();
        return taken;
    }

private:
    struct Slot { int id; Fn fn; bool live; };
    void compact() {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& s) { return !s->live; });
    }
    std::vector<std::unique_ptr<Slot>> slots_;
    // Number of dispatches of this list now on the call stack; dead slots stay in place while it
    // is above 0.
    int depth_ = 0;
};

bool safeToOpen(const std::string& url) {
    // Only a web address goes to the desktop's opener: it would open a local file, a share or
    // a program's own scheme as readily, and take a leading '-' for one of its options.
    const size_t colon = url.find(':');
    if (colon == std::string::npos || url.compare(colon, 3, "://") != 0 || url.size() <= colon + 3) return false;
    std::string scheme = url.substr(0, colon);
    // The scheme is compared in lower case, so "HTTPS" passes too. The cast to unsigned char is
    // needed because tolower is undefined for negative values other than EOF.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

struct Engine::Impl {
    ListenerList<std::function<void(const FrameEvent&)>> frame;
    ListenerList<std::function<bool(const TouchEvent&)>> touch;
    ListenerList<std::function<bool(const TouchEvent&)>> touchFilters;
    ListenerList<std::function<bool(const KeyEvent&)>> key;
    ListenerList<std::function<bool(const KeyEvent&)>> keyFilters;
    ListenerList<std::function<void(const SystemEvent&)>> system;
    // One counter serves all six lists, so an id belongs to at most one listener; removeListener
    // depends on that.
    int nextListener = 1;

    // One queue for the three kinds keeps their order of arrival. Only the member named by `type`
    // carries data; the other two stay default-made.
    struct Queued {
        enum class Type { Touch, Key, System } type;
        TouchEvent touch;
        KeyEvent key;
        SystemEvent system;
    };
    std::deque<Queued> input;
    float touchStartX = 0, touchStartY = 0;
    // Raised at each Began, so the first touch made by queueTouchAt has id 1 and its moves and
    // release repeat that id.
    int touchId = 0;
    bool touchDown = false;

    // Registered sprites in the order they were made (the order they advance in); a freed
    // one leaves a hole until the next frame closes it up.
    std::vector<Sprite*> sprites;
    // Counts the null entries in `sprites`, so that a frame in which none was freed skips the
    // closing up.
    size_t spriteHoles = 0;
    // Kept between frames, so that a steady frame allocates nothing.
    std::vector<std::shared_ptr<DisplayObject>> liveSprites;
    // `posted` collects callbacks; step 6 swaps it with the empty `running` and runs them from
    // there.
    std::vector<std::function<void()>> posted, running;
    // Programs started by openURL whose exit has not been collected yet.
    std::vector<pid_t> children;
    bool sdlVideo = false;
};

// The order matters: files_ comes before the caches and services that take it, and the stage,
// overlay and impl_ exist before any service is handed this engine. While one service is being
// made, those made after it are still null.
Engine::Engine(EngineConfig cfg) : cfg_(std::move(cfg)), impl_(std::make_unique<Impl>()) {
    if (g_current) logLine("a second engine was made while one exists; the newest is current");
    g_current = this;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    stage_ = std::make_shared<Group>();
    stage_->name = "stage";
    overlay_ = std::make_shared<Group>();
    overlay_->name = "overlay";
    files_ = std::make_unique<Files>(cfg_.documentsDir, cfg_.resourceDir);
    // A run killed in the middle of a save leaves its temporary file behind.
    files_->removeLeftoverTemporaries();
    textures_ = std::make_unique<TextureCache>(*files_);
    fonts_ = std::make_unique<FontCache>(cfg_.resourceDir);
    rng_.seed(static_cast<unsigned>(std::time(nullptr)));
    audio_ = makeAudio(cfg_.headless, *files_);
    web_ = makeWeb(*this);
    popups_ = makeWebPopups(*this);
    ads_ = makeAds(*this);
    analytics_ = makeAnalytics(*files_, *this);
}

Engine::~Engine() {
    // Services first: they hold listeners and objects on the overlay.
    analytics_.reset();
    ads_.reset();
    popups_.reset();
    web_.reset();
    audio_.reset();
    // Callbacks still waiting are dropped without being run.
    impl_->posted.clear();
    stage_->removeAll();
    overlay_->removeAll();
    stage_.reset();
    overlay_.reset();
    renderer_.reset();
    // WNOHANG collects the children that have already ended and does not hold up the exit for one
    // still running.
    for (pid_t p : impl_->children) ::waitpid(p, nullptr, WNOHANG);
    // Comes after the stage and overlay are emptied, since unregisterSprite needs the sprite list.
    // From here on removeListener, registerSprite, unregisterSprite and post find impl_ null and
    // do nothing.
    impl_.reset();
    fonts_.reset();
    textures_.reset();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) {
        std::fprintf(stderr, "pomvale: no engine exists (make one before using the display)\n");
        std::abort();
    }
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

double Engine::runMs() const { return now_; }

LocalTime Engine::localTime() const {
    if (localTimeFn_) return localTimeFn_();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // struct tm counts years from 1900 and months from 0: March 2024 is held as 124 and 2, and
    // comes out as 2024 and 3.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<long long>(t)};
}

Audio& Engine::audio() { return *audio_; }
Web& Engine::web() { return *web_; }
std::unique_ptr<Web> Engine::swapWeb(std::unique_ptr<Web> web) {
    // After the swap the parameter holds the former service, which is what goes back to the
    // caller.
    web_.swap(web);
    return web;
}
WebPopups& Engine::popups() { return *popups_; }
Ads& Engine::ads() { return *ads_; }
Analytics& Engine::analytics() { return *analytics_; }
TextureCache& Engine::textures() { return *textures_; }
FontCache& Engine::fonts() { return *fonts_; }

int Engine::addFrameListener(std::function<void(const FrameEvent&)> fn) {
    const int id = impl_->nextListener++;
    impl_->frame.add(id, std::move(fn));
    return id;
}
int Engine::addTouchListener(std::function<bool(const TouchEvent&)> fn) {
    const int id = impl_->nextListener++;
    impl_->touch.add(id, std::move(fn));
    return id;
}
int Engine::addKeyListener(std::function<bool(const KeyEvent&)> fn) {
    const int id = impl_->nextListener++;
    impl_->key.add(id, std::move(fn));
    return id;
}
int Engine::addSystemListener(std::function<void(const SystemEvent&)> fn) {
    const int id = impl_->nextListener++;
    impl_->system.add(id, std::move(fn));
    return id;
}
int Engine::addTouchFilter(std::function<bool(const TouchEvent&)> fn) {
    const int id = impl_->nextListener++;
    impl_->touchFilters.add(id, std::move(fn));
    return id;
}
int Engine::addKeyFilter(std::function<bool(const KeyEvent&)> fn) {
    const int id = impl_->nextListener++;
    impl_->keyFilters.add(id, std::move(fn));
    return id;
}

void Engine::removeListener(int id) {
    if (!impl_) return;
    // Each remove answers whether it found the id, so || stops at the first list that held it. An
    // unknown id runs through all six and changes nothing.
    impl_->frame.remove(id) || impl_->touch.remove(id) || impl_->touchFilters.remove(id) || impl_->key.remove(id) ||
        impl_->keyFilters.remove(id) || impl_->system.remove(id);
}

void Engine::queueTouch(TouchEvent e) {
    Impl::Queued q{Impl::Queued::Type::Touch, e, {}, {}};
    impl_->input.push_back(std::move(q));
}

void Engine::queueKey(KeyEvent e) {
    Impl::Queued q{Impl::Queued::Type::Key, {}, std::move(e), {}};
    impl_->input.push_back(std::move(q));
}

void Engine::queueSystem(SystemEvent e) {
    Impl::Queued q{Impl::Queued::Type::System, {}, {}, std::move(e)};
    impl_->input.push_back(std::move(q));
}

// Goes past the queue, so it does not depend on another frame being run; events still queued are
// not delivered by it.
void Engine::notifyExit() { impl_->system.dispatch(SystemEvent{"applicationExit"}, false); }

void Engine::queueTouchAt(TouchEvent::Phase phase, float x, float y) {
    Impl& im = *impl_;
    if (phase == TouchEvent::Phase::Began) {
        // The inner call closes the old touch with its own id and start. With touch 4 begun at
        // (10, 10), a Began at (50, 60) queues Ended for 4 at (50, 60), still starting at (10,
        // 10), then Began for 5. It must come before the start and id are overwritten below.
        if (im.touchDown) queueTouchAt(TouchEvent::Phase::Ended, x, y);  // one finger only
        im.touchDown = true;
        im.touchStartX = x;
        im.touchStartY = y;
        ++im.touchId;
    } else if (!im.touchDown) {
        return;  // a move or a release without a finger down means nothing
    }
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.xStart = im.touchStartX;
    e.yStart = im.touchStartY;
    e.id = im.touchId;
    if (phase == TouchEvent::Phase::Ended || phase == TouchEvent::Phase::Cancelled) im.touchDown = false;
    queueTouch(e);
}

void Engine::dispatchInput() {
    // Only what was queued before this frame; events queued by listeners wait for the next.
    size_t n = impl_->input.size();
    while (n-- > 0 && !impl_->input.empty()) {
        // Moved out and popped before any listener runs, so listeners can queue more events
        // without disturbing the one in hand.
        Impl::Queued q = std::move(impl_->input.front());
        impl_->input.pop_front();
        switch (q.type) {
            case Impl::Queued::Type::Touch:
                // A touch queued without a time gets this frame's, which stepFrameAt has already
                // set.
                if (q.touch.time <= 0) q.touch.time = now_;
                // This break leaves the switch: a touch swallowed by a filter never reaches the
                // touch listeners.
                if (impl_->touchFilters.dispatch(q.touch, true)) break;
                impl_->touch.dispatch(q.touch, true);
                break;
            case Impl::Queued::Type::Key:
                if (impl_->keyFilters.dispatch(q.key, true)) break;
                impl_->key.dispatch(q.key, true);
                break;
            case Impl::Queued::Type::System:
                impl_->system.dispatch(q.system, false);
                break;
        }
    }
}

// Multiplied out from the frame count instead of added up, so rounding errors do not pile up: with
// the default step, frame 60 lands on 60 * 1000 / 60 = 1000 ms.
void Engine::stepFrame() { stepFrameAt(static_cast<double>(frame_ + 1) * cfg_.frameMs); }

void Engine::stepFrameAt(double runMs) {
    // The fake clock does not wait for the network, so the network is waited for: every
    // reply of a transfer in flight lands in this frame's step 6, whatever the machine's load.
    if (cfg_.headless && web_) web_->settle();
    // Worked out before now_ moves. The clock never runs backwards: with now_ at 500, a runMs of
    // 480 gives an elapsed time of 0 and leaves now_ at 500.
    const double elapsed = std::max(0.0, runMs - now_);
    now_ = std::max(now_, runMs);
    ++frame_;
    // Timers and tweens learn the new time before input is delivered, so what a listener starts in
    // step 1 already sees this frame's clock.
    timers_.setNow(now_);
    tweens_.setNow(now_);

    dispatchInput();                                  // 1
    timers_.update(now_);                             // 2
    impl_->frame.dispatch(FrameEvent{now_, frame_}, false);  // 3
    tweens_.update(now_);                             // 4

    // 5: every sprite in the tree; held while it runs, since a listener may remove it.
    if (impl_->spriteHoles > 0) {
        // Closing up keeps the order but shifts indexes, so every slot number is written anew: [A,
        // null, C] becomes [A, C] and C's slot goes from 2 to 1. With a stale slot,
        // unregisterSprite would miss its sprite and leave a dangling pointer in the list.
        std::erase(impl_->sprites, nullptr);
        for (size_t i = 0; i < impl_->sprites.size(); ++i) impl_->sprites[i]->engineSlot_ = i;
        impl_->spriteHoles = 0;
    }
    auto& live = impl_->liveSprites;
    for (Sprite* s : impl_->sprites) {
        if (!s) continue;
        const DisplayObject* root = s;
        while (root->parent()) root = root->parent();
        // A sprite whose topmost parent is neither the stage nor the overlay, such as one in a
        // detached group, stays registered but does not advance.
        if (root != stage_.get() && root != overlay_.get()) continue;
        // The list holds raw pointers, so a shared hold is taken here; a sprite not owned by a
        // shared_ptr yields none and is skipped.
        if (auto p = s->weak_from_this().lock()) live.push_back(std::move(p));
    }
    // The cast is valid because only sprites were put in `live`. A sprite made by a listener
    // during this loop is registered but first advances in the next frame.
    for (auto& p : live) static_cast<Sprite*>(p.get())->advance(elapsed);
    live.clear();

    // 6
    if (web_) web_->pump();
    if (audio_) audio_->pump();
    // A callback that posts another adds to `posted`, not to the vector being walked, so the new
    // one runs in the next frame and cannot keep this one from ending.
    impl_->running.swap(impl_->posted);
    for (auto& fn : impl_->running) fn();
    impl_->running.clear();
    // Last, so that a picture asked for by anything before is on its way (headless: here).
    if (textures_) textures_->pump(cfg_.headless);

    // 7
    if (!cfg_.headless && renderer_) {
        renderer_->draw(*stage_, *overlay_, *fonts_);
        renderer_->present();
    }
    // waitpid answers 0 while a child still runs. Its pid, once it has ended, or -1 on an error
    // both take it off the list, so no ended child lingers as a zombie.
    if (!impl_->children.empty())
        std::erase_if(impl_->children, [](pid_t p) { return ::waitpid(p, nullptr, WNOHANG) != 0; });
}

bool Engine::screenshot(const std::string& pngPath) {
    // One renderer holds the pictures: the window's, or headless one made for screenshots.
    if (!renderer_) {
        if (!cfg_.headless) return false;
        setRenderer(Renderer::offscreen(cfg_.windowW, cfg_.windowH));
        if (!renderer_) return false;
    }
    renderer_->draw(*stage_, *overlay_, *fonts_);
    return renderer_->savePNG(pngPath);
}

void Engine::setRenderer(std::unique_ptr<Renderer> r) {
    renderer_ = std::move(r);
    if (renderer_) renderer_->setOwnsPictures(true);
}

float Engine::contentScaleX() const {
    // Without a renderer the picture's box is worked out from the configured window size, so the
    // scale can be asked for before anything is drawn.
    const PixelBox p = renderer_ ? renderer_->picture() : placePicture(cfg_.windowW, cfg_.windowH);
    return kScreenW / static_cast<float>(p.w);
}

float Engine::contentScaleY() const {
    const PixelBox p = renderer_ ? renderer_->picture() : placePicture(cfg_.windowW, cfg_.windowH);
    return kScreenH / static_cast<float>(p.h);
}

std::size_t Engine::textureMemoryBytes() const { return textures_ ? textures_->memoryBytes() : 0; }

void Engine::registerSprite(Sprite* s) {
    if (!impl_) return;
    // The sprite remembers its index, which lets unregisterSprite find it without a search.
    s->engineSlot_ = impl_->sprites.size();
    impl_->sprites.push_back(s);
}

void Engine::unregisterSprite(Sprite* s) {
    if (!impl_) return;
    auto& list = impl_->sprites;
    // The entry must still be this very sprite, so unregistering twice, or one that was never
    // registered, does nothing.
    if (s->engineSlot_ < list.size() && list[s->engineSlot_] == s) {
        // Nulled, not erased: the other sprites' slots stay right, and a frame's walk over the
        // list is not shifted.
        list[s->engineSlot_] = nullptr;
        ++impl_->spriteHoles;
    }
}

bool Engine::openURL(const std::string& url) {
    if (!safeToOpen(url)) {
        logLine("not opening \"" + url + "\": not a web address");
        return false;
    }
    // Recorded before the attempt, so the address stays in openedURLs even when the opener cannot
    // be started.
    openedURLs_.push_back(url);
    if (cfg_.headless) return true;
    // Started without a shell: the address is one argument and nothing else.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // Looks the program up in PATH and answers 0 once it is started, or an error number. A true
    // answer from openURL therefore means handed on, not shown.
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        logLine("cannot start xdg-open for " + url);
        return false;
    }
    impl_->children.push_back(pid);
    return true;
}

void Engine::post(std::function<void()> fn) {
    // An empty function is dropped here, since calling it in step 6 would throw
    // std::bad_function_call.
    if (impl_ && fn) impl_->posted.push_back(std::move(fn));
}

// ---- display:: ----

namespace display {

Group& stage() { return Engine::current().stage(); }

namespace {
Group& parentOr(Group* parent) { return parent ? *parent : Engine::current().stage(); }

// A level decodes all its pictures under its loading cover: uploaded one by one as they
// come, they are never all held twice at once. (Headless there is no renderer until the
// first screenshot.)
void uploadNow(const std::shared_ptr<Texture>& tex, const SpriteSheet* sheet = nullptr) {
    if (Renderer* r = Engine::current().renderer()) r->upload(tex, sheet);
}
}  // namespace

GroupPtr newGroup(Group* parent) {
    auto g = std::make_shared<Group>();
    parentOr(parent).insert(g);
    return g;
}

std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, float w, float h, Base base) {
    auto tex = Engine::current().textures().get(path, base);
    // Nothing has been added to the parent yet, so a failed load leaves the group as it was.
    if (!tex) return nullptr;
    uploadNow(tex);
    auto img = std::make_shared<Image>(std::move(tex), w, h);
    parentOr(parent).insert(img);
    return img;
}

std::shared_ptr<Image> newImage(Group* parent, const std::string& path, Base base) {
    auto tex = Engine::current().textures().get(path, base);
    if (!tex) return nullptr;
    uploadNow(tex);
    // Read before the next line moves `tex` away and leaves it null.
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    auto img = std::make_shared<Image>(std::move(tex), w, h);
    parentOr(parent).insert(img);
    return img;
}

std::shared_ptr<void> newOutsideImageRect(const std::string& path, float w, float h,
                                          std::function<void(std::shared_ptr<Image>)> ready) {
    Engine& e = Engine::current();
    // Points divided by points per pixel give pixels, rounded up so the picture is not decoded too
    // small: at a scale of 0.5, a width of 25.3 points is 50.6 pixels and asks for 51. The scale
    // is that at the time of the request.
    const int pw = static_cast<int>(std::ceil(w / e.contentScaleX()));
    const int ph = static_cast<int>(std::ceil(h / e.contentScaleY()));
    return e.textures().requestOutside(path, pw, ph, [w, h, ready = std::move(ready)](std::shared_ptr<Texture> tex) {
        if (!ready) return;
        if (!tex) return ready(nullptr);
        uploadNow(tex);
        ready(std::make_shared<Image>(std::move(tex), w, h));
    });
}

std::shared_ptr<Rect> newRect(Group* parent, float left, float top, float w, float h) {
    auto r = std::make_shared<Rect>(w, h);
    // x and y place the centre: left 10 and width 40 give x = 30.
    r->x = left + w / 2;
    r->y = top + h / 2;
    parentOr(parent).insert(r);
    return r;
}

std::shared_ptr<Text> newText(Group* parent, const std::string& text, float left, float top, const std::string& font,
                              float size) {
    auto t = std::make_shared<Text>(text, font, size);
    // The size is known only once the text object is made with its font, so it is placed
    // afterwards, by half its measured width and height.
    t->x = left + t->measuredWidth() / 2;
    t->y = top + t->measuredHeight() / 2;
    parentOr(parent).insert(t);
    return t;
}

std::shared_ptr<Line> newLine(Group* parent, float x1, float y1, float x2, float y2) {
    auto l = std::make_shared<Line>();
    // The line sits at its first end and its points are relative to that: from (10, 20) to (15,
    // 40) it stands at (10, 20) with points (0, 0) and (5, 20).
    l->x = x1;
    l->y = y1;
    l->append(0, 0);
    l->append(x2 - x1, y2 - y1);
    parentOr(parent).insert(l);
    return l;
}

std::shared_ptr<SpriteSheet> newImageSheet(const std::string& path, std::vector<SheetFrame> frames, int sheetW,
                                           int sheetH) {
    auto tex = Engine::current().textures().get(path);
    if (!tex) return nullptr;
    auto sheet = std::make_shared<SpriteSheet>(std::move(tex), std::move(frames), sheetW, sheetH);
    // Takes the texture back from the sheet, because `tex` was moved into it above.
    uploadNow(sheet->texture(), sheet.get());
    return sheet;
}

SpritePtr newSprite(Group* parent, std::shared_ptr<SpriteSheet> sheet, std::vector<SpriteSequence> sequences) {
    // Lets the result of a failed newImageSheet be passed straight in: the answer is null and the
    // group is untouched.
    if (!sheet) return nullptr;
    auto s = std::make_shared<Sprite>(std::move(sheet), std::move(sequences));
    parentOr(parent).insert(s);
    return s;
}

const char* nativeSystemFont() { return "DejaVu Sans"; }

}  // namespace display

}  // namespace eng
