// Plays a whole level headless, seeded, with a bot that taps the newest creature, and draws
// every frame to the offscreen (software) renderer at 960x640. Beside each frame, the same
// pictures are drawn again straight with SDL, one copy each: the floor the engine is held to.
// Then, on a fresh boot, the same level runs without drawing, as tests and bots run it.
//
//   bench_level_play [--level N] [--seed N] [--scale 1|2] [--easy 0|1] [--seconds S]
//                    [--headless-seconds S]
//
// Reports, for the frames after the countdown: median, 99th percentile and worst frame, frames
// over 16.7 and 25 ms, for the game (engine step + drawing) and the floor (drawing only);
// allocations per frame; the first and the last ten seconds' cost; frames per wall second
// of the run without drawing.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/Options.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/Startup.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGS_Gameplay.h"
#include "gameplay/CGameLevel.h"
#include "src/Game.h"

#include "bench/CountingAllocator.h"

namespace {

constexpr int kPixelW = 960, kPixelH = 640;
// Turns the seconds asked for into a number of frames: 100 s is about 6000 frames of 16.67 ms.
// Game time comes from counting steps, not from the wall clock.
constexpr double kFrameMs = 1000.0 / 60.0;

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Args {
    int level = 30;  // the hardest: the most on screen at the end
    unsigned seed = 7;
    int scale = 1;
    double seconds = 100;          // of game time, drawn
    double headlessSeconds = 90;   // of game time, not drawn
    bool easy = false;             // the hard setting: the level's own times
};

// Reads the options as name and value pairs, so a last name without a value is not looked at.
// Values go through atof, which gives 0 for text that is not a number; an unknown name ends the
// program with code 2.
Args parseArgs(int argc, char** argv) {
    Args a;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i];
        const double v = std::atof(argv[i + 1]);
        if (k == "--level") a.level = int(v);
        else if (k == "--seed") a.seed = unsigned(v);
        else if (k == "--scale") a.scale = int(v);
        else if (k == "--seconds") a.seconds = v;
        else if (k == "--headless-seconds") a.headlessSeconds = v;
        else if (k == "--easy") a.easy = v != 0;
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return a;
}

// The game on a fresh engine, straight in the level.
struct Game {
    std::unique_ptr<eng::Engine> engine;

    Game(const Args& a, const std::string& docs) {
        eng::EngineConfig ec;
        ec.headless = true;
        ec.resourceDir = POMVALE_BENCH_RES_DIR;
        ec.documentsDir = docs;
        // The folder is deleted with all its content, so the caller must pass one that belongs to
        // this benchmark alone. Without this, saved progress from an earlier run could change the
        // level being measured.
        std::filesystem::remove_all(docs);
        std::filesystem::create_directories(docs);
        ec.device.platformName = "Desktop";
        ec.windowW = kPixelW;
        ec.windowH = kPixelH;
        engine = std::make_unique<eng::Engine>(ec);
        eng::Options opts;
        opts.headless = true;
        opts.documentsDir = docs;
        opts.dataDir = ec.resourceDir;
        opts.seed = a.seed;
        opts.scale = a.scale;
        opts.level = a.level;
        SetLogSink([](const std::string&) {});
        // The engine gets the same seed as the game's options, and gets it before the boot, so
        // that random choices made while booting repeat from run to run.
        engine->seed(a.seed);
        bootGame(*engine, opts);
        // Read when the level is built, in the first frame.
        MainSettings.set("EasyMode", a.easy);
    }
    // Same order as the boot in reverse: first the game, then the engine under it.
    ~Game() {
        ShutdownGame();
        engine.reset();
    }
    // Looks the level up afresh on each call instead of keeping a pointer, since the state can
    // change in any step. Returns null before the gameplay state is current, while it has no
    // level, and after it has been left; the main loop reads the level's end from that.
    CGameLevel* level() const {
        if (!gsMgr || gsMgr->GetCurrentStateName() != "Gameplay") return nullptr;
        auto* gp = dynamic_cast<CGS_Gameplay*>(gsMgr->GetCurrentState());
        return gp ? gp->level.get() : nullptr;
    }
};

// Taps the newest creature that is not a fruit every quarter second, else the newest fruit,
// away from the buttons; the finger lifts one frame later.
class Bot {
public:
    // Must be called once before each engine step, so that the queued touch is there for that
    // step. A finger that is down is lifted first and the call ends there, so a lift and a new tap
    // never share a frame.
    void beforeFrame(Game& g) {
        ++frame_;
        if (down_) {
            g.engine->queueTouchAt(eng::TouchEvent::Phase::Ended, x_, y_);
            down_ = false;
            return;
        }
        CGameLevel* l = g.level();
        if (!l || !l->wf || l->isLoading || frame_ % 15 != 0) return;
        const CEnemy* pick = nullptr;
        for (const auto& e : l->wf->objects()) {
            // Creatures that are disposed, dying or without a sprite are still in the list but are
            // no targets.
            if (e->isDisposed() || e->state == CEnemy::kDying || !e->sprite) continue;
            // Not over the bar along the top (pause button) or the weapons on the right.
            if (e->posY < 45 || e->posX > 420) continue;
            if (!pick || !e->isKindOf("CFruit")) pick = e.get();
        }
        if (!pick) return;
        // The point is kept, because the lift in the next frame must come at the place of the tap,
        // even if the creature has moved on or is gone by then.
        x_ = float(pick->posX);
        y_ = float(pick->posY);
        g.engine->queueTouchAt(eng::TouchEvent::Phase::Began, x_, y_);
        down_ = true;
    }

private:
    long frame_ = 0;
    bool down_ = false;
    float x_ = 0, y_ = 0;
};

// The same pictures as the engine draws, one SDL copy each with its own textures.
class Floor {
public:
    // Draws into a surface of its own, the size of the engine's target. SDL textures belong to the
    // renderer that made them, so the engine's cannot be used here and the floor loads its own.
    // The font cache is only borrowed and must outlive this object.
    explicit Floor(eng::FontCache& fonts) : fonts_(fonts) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kPixelW, kPixelH, 32, SDL_PIXELFORMAT_ARGB8888);
        r_ = SDL_CreateSoftwareRenderer(target_);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
    // Textures go before their renderer, since destroying an SDL renderer frees the textures it
    // still has, and the renderer goes before the surface it draws into. Null entries are pictures
    // or texts that could not be made.
    ~Floor() {
        for (auto& [k, t] : pictures_) if (t) SDL_DestroyTexture(t);
        for (auto& [k, t] : texts_) if (t.tex) SDL_DestroyTexture(t.tex);
        SDL_DestroyRenderer(r_);
        SDL_FreeSurface(target_);
    }

    // Collects this frame's copies (not timed), then draws them (timed).
    double frame(const eng::Group& stage, const eng::Group& overlay) {
        // Both are rebuilt every frame. The vector keeps its memory when cleared, so it stops
        // growing once it has held the busiest frame.
        copies_.clear();
        counts_.fill(0);
        // Stretches the engine's screen units to the pixels of the target. The stage is collected
        // before the overlay, so the overlay is painted on top.
        const eng::DisplayObject::Affine toPixels{float(kPixelW) / eng::kScreenW, 0, 0, float(kPixelH) / eng::kScreenH, 0, 0};
        collect(stage, toPixels, 1);
        collect(overlay, toPixels, 1);
        const auto t0 = Clock::now();
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (const Copy& c : copies_) {
            if (c.tex) {
                // The alpha is stored in the texture, and many copies share one texture, so it has
                // to be set again for each copy.
                SDL_SetTextureAlphaMod(c.tex, c.alpha);
                // Upright, unmirrored pictures take the plain copy, which leaves out the work of
                // rotating; this keeps the floor as low as SDL allows.
                if (c.angle == 0 && c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, c.tex, &c.src, &c.dst);
                else SDL_RenderCopyExF(r_, c.tex, &c.src, &c.dst, c.angle, nullptr, c.flip);
            } else {
                SDL_SetRenderDrawColor(r_, c.fill.r, c.fill.g, c.fill.b, c.fill.a);
                SDL_RenderFillRectF(r_, &c.dst);
            }
        }
        // SDL may queue the draw calls. Without the flush, the clock could stop before the
        // software renderer had put down the pixels.
        SDL_RenderFlush(r_);
        return msSince(t0);
    }
    size_t copies() const { return copies_.size(); }
    // This frame's pictures by what they show.
    enum What { Creatures, Shadows, Cracks, Backdrop, Interface, Texts, kWhats };
    static constexpr const char* kWhatNames[kWhats] = {"creatures and fruits", "shadows", "cracks", "backdrop",
                                                       "interface pictures", "texts and boxes"};
    const std::array<size_t, kWhats>& counts() const { return counts_; }

private:
    // The first match wins: a path with both "shadow" and "LvlBackgrounds" in it counts as a
    // shadow. Only images are sorted this way; sprites are counted as creatures and boxes with the
    // texts.
    static What whatShows(const std::string& path) {
        if (path.find("shadow") != std::string::npos) return Shadows;
        if (path.find("crack") != std::string::npos) return Cracks;
        if (path.find("LvlBackgrounds") != std::string::npos) return Backdrop;
        return Interface;
    }

    // One draw call, ready to run. A null texture means a box filled with the fill colour;
    // otherwise the fill is not used. The target rectangle is the picture before turning, and the
    // angle, in degrees, turns it about its centre.
    struct Copy {
        SDL_Texture* tex;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        Uint8 alpha;
        SDL_Color fill;
    };
    struct TextTex { SDL_Texture* tex; int w, h; };

    // Values outside 0 to 1 are clamped before the conversion, as they would not fit a byte; 0.5
    // becomes 127.5 and rounds to 128.
    static Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

    // Loads each picture once, by its path under the resource folder. It runs while the copies are
    // collected, so reading the file stays out of the timed part.
    SDL_Texture* picture(const eng::Texture& t) {
        auto it = pictures_.find(t.path());
        if (it != pictures_.end()) return it->second;
        const std::string full = std::string(POMVALE_BENCH_RES_DIR) + "/" + t.path();
        SDL_Texture* tex = nullptr;
        if (SDL_Surface* s = IMG_Load(full.c_str())) {
            tex = SDL_CreateTextureFromSurface(r_, s);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        // A failed load is stored too, as null, so that a missing file is not tried again on every
        // frame.
        pictures_[t.path()] = tex;
        return tex;
    }

    // Splits the matrix into what SDL can draw: a centre, a size, a turn and a mirror. The image
    // of the y axis gives the turn and the height; the x axis measured along the turned direction
    // gives the width. With a = -2, d = 1 and b = c = 0, sy is 1, the angle 0 and sx -2: twice as
    // wide and mirrored. A picture upside down (a = 1, d = -1) comes out as a half turn plus a
    // horizontal mirror. Shear has no SDL counterpart and is dropped.
    void add(SDL_Texture* tex, SDL_Rect src, const eng::Bounds& box, const eng::DisplayObject::Affine& m, float alpha) {
        const float sy = std::sqrt(m.c * m.c + m.d * m.d);
        // A picture squashed to no height shows nothing, and the next line would divide by zero.
        if (sy <= 0) return;
        const float cs = m.d / sy, sn = -m.c / sy;
        const float sx = cs * m.a + sn * m.b;
        const eng::Point centre = m.apply((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
        // The rectangle needs a positive width, so the sign of sx goes into the flip instead.
        const float w = box.width() * std::fabs(sx), h = box.height() * sy;
        Copy c{tex, src, {centre.x - w / 2, centre.y - h / 2, w, h}, std::atan2(double(sn), double(cs)) * 180.0 / M_PI,
               sx < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, byte(alpha), {}};
        // Rounding in the matrices can leave a trace of an angle; set to exactly 0, the copy takes
        // the cheaper path in frame().
        if (std::fabs(c.angle) < 1e-4) c.angle = 0;
        copies_.push_back(c);
    }

    // Walks the tree depth first and appends in child order, which makes the copy list the
    // painting order, back to front. Alpha multiplies on the way down: 0.5 inside a group of 0.5
    // gives 0.25. A hidden or fully transparent object ends the walk for everything below it.
    void collect(const eng::DisplayObject& o, const eng::DisplayObject::Affine& parent, float alpha) {
        if (!o.isVisible) return;
        alpha *= o.alpha;
        if (alpha <= 0) return;
        const auto m = parent.then(o.localTransform());
        switch (o.kind()) {
            case eng::DisplayObject::Kind::Group:
                for (const auto& c : static_cast<const eng::Group&>(o).children()) collect(*c, m, alpha);
                break;
            case eng::DisplayObject::Kind::Image: {
                const auto& img = static_cast<const eng::Image&>(o);
                if (!img.texture()) break;
                if (SDL_Texture* t = picture(*img.texture())) {
                    add(t, {0, 0, img.texture()->width(), img.texture()->height()}, img.localBounds(), m, alpha);
                    ++counts_[whatShows(img.texture()->path())];
                }
                break;
            }
            case eng::DisplayObject::Kind::Sprite: {
                const auto& s = static_cast<const eng::Sprite&>(o);
                const auto& sheet = s.sheet();
                if (!sheet || sheet->frames().empty() || !sheet->texture()) break;
                SDL_Texture* t = picture(*sheet->texture());
                if (!t) break;
                // Sheet frames are numbered from 1. With 8 frames, 0 is clamped to 1 and gives
                // index 0, and 9 is clamped to 8 and gives index 7; the list is known not to be
                // empty here.
                const int i = std::clamp(s.sheetFrame(), 1, int(sheet->frames().size())) - 1;
                const eng::SheetFrame& f = sheet->frames()[size_t(i)];
                // Frames may be trimmed: the offset puts the cut-out back where it sat in the full
                // frame, which is centred on the origin. A full width of 64 with an offset of 10
                // gives a left edge of -32 + 10 = -22.
                const float left = -float(f.sourceWidth) / 2 + float(f.sourceX);
                const float top = -float(f.sourceHeight) / 2 + float(f.sourceY);
                add(t, {f.x, f.y, f.width, f.height}, {left, top, left + float(f.width), top + float(f.height)}, m, alpha);
                ++counts_[Creatures];
                break;
            }
            case eng::DisplayObject::Kind::Text: {
                const auto& t = static_cast<const eng::Text&>(o);
                if (t.text().empty()) break;
                // Text is rendered at its size in target pixels, so the glyphs need no enlarging;
                // the lower bound of 1 keeps very small text from asking for size 0.
                const int px = std::max(1, int(std::lround(t.size() * float(kPixelH) / eng::kScreenH)));
                const eng::Color col = t.color();
                // Whatever changes the rendered pixels is in the key. The alpha is not, as it is
                // applied when drawing, so a fading text keeps using one texture. A text that
                // changes, such as a counter, adds an entry for each value, kept until the floor
                // is destroyed.
                const std::string key = t.font() + "|" + std::to_string(px) + "|" + std::to_string(byte(col.r)) + "," +
                                        std::to_string(byte(col.g)) + "," + std::to_string(byte(col.b)) + "|" + t.text();
                auto it = texts_.find(key);
                if (it == texts_.end()) {
                    TextTex tt{nullptr, 0, 0};
                    if (SDL_Surface* s = fonts_.render(t.font(), px, t.text(), byte(col.r), byte(col.g), byte(col.b))) {
                        // The width and height are copied here because the surface is freed just
                        // below.
                        tt = {SDL_CreateTextureFromSurface(r_, s), s->w, s->h};
                        SDL_SetTextureBlendMode(tt.tex, SDL_BLENDMODE_BLEND);
                        SDL_FreeSurface(s);
                    }
                    it = texts_.emplace(key, tt).first;
                }
                if (it->second.tex) add(it->second.tex, {0, 0, it->second.w, it->second.h}, t.localBounds(), m, alpha * col.a);
                ++counts_[Texts];
                break;
            }
            case eng::DisplayObject::Kind::Rect: {
                const auto& r = static_cast<const eng::Rect&>(o);
                if (r.fill.a <= 0) break;
                const eng::Bounds b = r.localBounds();
                // Two opposite corners are enough for a box that is moved, scaled or mirrored; the
                // minimum and the absolute difference put the corners back in order after
                // mirroring.
                const eng::Point p0 = m.apply(b.xMin, b.yMin), p1 = m.apply(b.xMax, b.yMax);
                Copy c{nullptr, {}, {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)},
                       0, SDL_FLIP_NONE, 255, {byte(r.fill.r), byte(r.fill.g), byte(r.fill.b), byte(r.fill.a * alpha)}};
                copies_.push_back(c);
                ++counts_[Texts];
                break;
            }
            case eng::DisplayObject::Kind::Line: break;
        }
    }

    eng::FontCache& fonts_;
    SDL_Surface* target_;
    SDL_Renderer* r_;
    std::map<std::string, SDL_Texture*> pictures_;
    std::map<std::string, TextTex> texts_;
    // The texture pointers in here are borrowed from the two maps above, which never drop an entry
    // while the floor lives.
    std::vector<Copy> copies_;
    std::array<size_t, kWhats> counts_{};
};

struct Frame {
    double t;        // game time, ms since the countdown ended
    double game;     // engine step + drawing, ms
    double draw;     // of which drawing
    double floor;    // the same pictures straight with SDL, ms
    long allocs;     // during the engine step and the drawing
    size_t copies;   // pictures the floor draws
    size_t batches;  // calls into SDL of the engine's drawing
    std::array<size_t, Floor::kWhats> counts;
    size_t timers, tweens;  // pending in the engine after the step
};

// Nearest rank: gives a value that really occurs, with no interpolation. For five values and p =
// 0.5, ceil(2.5) - 1 = 2 is the middle one; for four values index 1 is the lower of the middle
// two. Takes a copy because it sorts, while the callers need their frames in time order. p must be
// above 0; an empty list gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(std::ceil(p * double(v.size())) - 1));
    return v[i];
}

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / double(v.size());
}

// The two counts overlap: a frame of 30 ms is in both. An empty list prints zeros.
void report(const char* what, const std::vector<double>& v) {
    const long over16 = std::count_if(v.begin(), v.end(), [](double x) { return x > 16.7; });
    const long over25 = std::count_if(v.begin(), v.end(), [](double x) { return x > 25; });
    std::printf("  %-6s median %6.3f ms  p99 %6.3f ms  max %7.3f ms  >16.7 ms %4ld  >25 ms %4ld\n", what,
                percentile(v, 0.5), percentile(v, 0.99), v.empty() ? 0 : *std::max_element(v.begin(), v.end()), over16,
                over25);
}

}  // namespace

int main(int argc, char** argv) {
    const Args a = parseArgs(argc, argv);
    const std::string docs = (std::filesystem::temp_directory_path() / "pomvale-bench-level-play").string();
    std::printf("level %d (%s setting), seed %u, picture scale %d, software renderer offscreen at %dx%d\n", a.level,
                a.easy ? "easy" : "hard", a.seed, a.scale, kPixelW, kPixelH);

    std::vector<Frame> frames;
    long countdownFrames = 0, levelFrames = 0;
    {
        Game g(a, docs);
        // The engine's renderer draws every frame, as it would in the window.
        g.engine->setRenderer(eng::Renderer::offscreen(kPixelW, kPixelH));
        eng::Renderer* renderer = g.engine->renderer();
        // Declared after the game, so it is destroyed first, while the font cache it refers to
        // still exists.
        Floor floor(g.engine->fonts());
        Bot bot;
        // Negative until the first frame of real play; the loop uses that to tell the time before
        // the level from the time after it.
        double playStart = -1;
        const long total = long(a.seconds * 1000 / kFrameMs);
        for (long i = 0; i < total; ++i) {
            bot.beforeFrame(g);
            // Taken after the bot and read again before the floor draws, so only the allocations
            // of the step and the engine's drawing are counted.
            const long a0 = g_allocs.load(std::memory_order_relaxed);
            const auto t0 = Clock::now();
            g.engine->stepFrame();
            const auto d0 = Clock::now();
            renderer->draw(g.engine->stage(), g.engine->overlay(), g.engine->fonts());
            const double drawMs = msSince(d0);
            // Runs from before the step, so it includes the drawing; the engine's share is later
            // found as game minus draw.
            const double gameMs = msSince(t0);
            const long allocs = g_allocs.load(std::memory_order_relaxed) - a0;
            CGameLevel* l = g.level();
            // No level before play has begun means that it is still being set up, so the loop goes
            // on; afterwards it means that the level is over.
            if (!l) {
                if (playStart >= 0) break;  // the level ended
                continue;
            }
            ++levelFrames;
            // Loading and paused frames are left out of the figures, and so is the floor's work
            // for them. Pauses after the start of play count as level frames but not as countdown
            // frames.
            if (l->isLoading || l->GameIsPaused) {
                if (playStart < 0) ++countdownFrames;
                continue;
            }
            if (playStart < 0) playStart = g.engine->runMs();
            // Drawn after the engine's timing has been taken and before the next step, so both
            // sides show the same scene.
            const double floorMs = floor.frame(g.engine->stage(), g.engine->overlay());
            // Filled by position, so the order here must follow the fields of Frame.
            frames.push_back(
                {g.engine->runMs() - playStart, gameMs, drawMs, floorMs, allocs, floor.copies(), renderer->lastBatches(),
                 floor.counts(), g.engine->timers().pending(), g.engine->tweens().active()});
        }
    }

    std::vector<double> game, flr, allocs;
    for (const Frame& f : frames) {
        game.push_back(f.game);
        flr.push_back(f.floor);
        allocs.push_back(double(f.allocs));
    }
    // The first and the last ten seconds after the countdown, side by side.
    struct Window {
        // Times are summed, while copies and batches keep the largest single frame. The sums in
        // counts, timers and tweens are divided by frames when printed.
        double game = 0, draw = 0, floor = 0;
        size_t frames = 0, copies = 0, batches = 0;
        std::array<double, Floor::kWhats> counts{};
        double timers = 0, tweens = 0;
        void add(const Frame& f) {
            timers += double(f.timers);
            tweens += double(f.tweens);
            game += f.game;
            draw += f.draw;
            floor += f.floor;
            ++frames;
            copies = std::max(copies, f.copies);
            batches = std::max(batches, f.batches);
            for (int k = 0; k < Floor::kWhats; ++k) counts[size_t(k)] += double(f.counts[size_t(k)]);
        }
    };
    const double end = frames.empty() ? 0 : frames.back().t;
    Window first, last;
    for (const Frame& f : frames) {
        // Two separate tests, not an else: when play lasts 15 s, the frames between 5 s and 10 s
        // are in both windows.
        if (f.t < 10000) first.add(f);
        if (f.t > end - 10000) last.add(f);
    }
    std::printf("%ld frames in the level (%ld of them before play), %zu after the countdown (%.1f s)\n", levelFrames,
                countdownFrames, frames.size(), end / 1000);
    report("game", game);
    report("floor", flr);
    std::printf("  p99 game/floor %.2f\n", percentile(game, 0.99) / std::max(1e-9, percentile(flr, 0.99)));
    std::printf("  allocations per frame: median %.0f, mean %.1f, max %.0f\n", percentile(allocs, 0.5),
                mean(allocs), allocs.empty() ? 0 : *std::max_element(allocs.begin(), allocs.end()));
    if (frames.size() > 1) {
        // The level's last frame ends it: the results come up and the progress is saved.
        size_t w = 0, busy = 0;
        // Both start at frame 0, so the loop begins at 1. The last frame may become the worst but
        // is kept out of busy, so its one-off work does not hide the slowest frame of ordinary
        // play.
        for (size_t i = 1; i < frames.size(); ++i) {
            if (frames[i].game > frames[w].game) w = i;
            if (i + 1 < frames.size() && frames[i].game > frames[busy].game) busy = i;
        }
        std::printf("  worst frame %.1f ms at %.1f s (drawing %.1f)%s; before the level's last frame %.1f ms at %.1f s\n",
                    frames[w].game, frames[w].t / 1000, frames[w].draw,
                    w + 1 == frames.size() ? ", the level's last frame" : "", frames[busy].game, frames[busy].t / 1000);
    }
    std::printf("  first 10 s after the countdown %.1f ms, last 10 s %.1f ms, ratio %.2f\n", first.game, last.game,
                last.game / std::max(1e-9, first.game));
    std::printf("    %-36s %10s %10s %7s\n", "", "first 10 s", "last 10 s", "ratio");
    // A ratio against nothing makes no sense, so a row whose first value is 0 shows a dash.
    auto row = [](const std::string& what, double a, double b) {
        if (a > 0) std::printf("    %-36s %10.1f %10.1f %7.2f\n", what.c_str(), a, b, b / a);
        else std::printf("    %-36s %10.1f %10.1f %7s\n", what.c_str(), a, b, "-");
    };
    row("game, ms", first.game, last.game);
    row("  engine step, ms", first.game - first.draw, last.game - last.draw);
    row("  drawing, ms", first.draw, last.draw);
    row("floor (the same pictures), ms", first.floor, last.floor);
    row("game / floor", first.game / std::max(1e-9, first.floor), last.game / std::max(1e-9, last.floor));
    row("pictures a frame, at most", double(first.copies), double(last.copies));
    // Dividing by at least 1 keeps the table free of NaN when no frame was measured.
    for (int k = 0; k < Floor::kWhats; ++k)
        row(std::string("  ") + Floor::kWhatNames[k] + ", mean", first.counts[size_t(k)] / double(std::max<size_t>(1, first.frames)),
            last.counts[size_t(k)] / double(std::max<size_t>(1, last.frames)));
    row("engine's calls into SDL, at most", double(first.batches), double(last.batches));
    row("timers pending, mean", first.timers / double(std::max<size_t>(1, first.frames)),
        last.timers / double(std::max<size_t>(1, last.frames)));
    row("tweens running, mean", first.tweens / double(std::max<size_t>(1, first.frames)),
        last.tweens / double(std::max<size_t>(1, last.frames)));

    // Without drawing, as the tests and the balance bot run it; the engine step of the first
    // and the last ten seconds of play is timed too, away from any drawing.
    {
        // The first game ended with its block above. Only one may live at a time, since the state
        // manager and the settings are globals. It has no renderer and gets its own documents
        // folder.
        Game g(a, docs + "-headless");
        Bot bot;
        const long total = long(a.headlessSeconds * 1000 / kFrameMs);
        std::vector<std::pair<double, double>> steps;  // game time after the countdown, ms of step
        double playStart = -1;
        const auto t0 = Clock::now();
        for (long i = 0; i < total; ++i) {
            bot.beforeFrame(g);
            const auto s0 = Clock::now();
            g.engine->stepFrame();
            const double ms = msSince(s0);
            CGameLevel* l = g.level();
            // Unlike the drawn run, this loop does not stop when the level ends: it steps all the
            // frames asked for, and only those in play are kept for the comparison below.
            if (!l || l->isLoading || l->GameIsPaused) continue;
            if (playStart < 0) playStart = g.engine->runMs();
            steps.emplace_back(g.engine->runMs() - playStart, ms);
        }
        // Covers the whole loop, boot excluded, so the bot's work and the bookkeeping are in the
        // frames per second too.
        const double wall = msSince(t0);
        std::printf("headless, no drawing: %ld frames (%.0f s of game) in %.0f ms: %.0f frames per wall second\n", total,
                    a.headlessSeconds, wall, double(total) * 1000 / wall);
        if (!steps.empty()) {
            const double stepEnd = steps.back().first;
            double f = 0, l = 0;
            for (const auto& [t, ms] : steps) {
                if (t < 10000) f += ms;
                if (t > stepEnd - 10000) l += ms;
            }
            std::printf("  engine step alone: first 10 s of play %.1f ms, last 10 s (to %.1f s) %.1f ms, ratio %.2f\n", f,
                        stepEnd / 1000, l, l / std::max(1e-9, f));
        }
    }
    // Both games are gone by now, so nothing can write to the folders again.
    std::filesystem::remove_all(docs);
    std::filesystem::remove_all(docs + "-headless");
    return 0;
}
