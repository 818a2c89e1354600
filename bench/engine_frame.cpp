// A busy level's frame through the engine (advance + draw with the software renderer at
// 960x640), beside the same copies issued straight to SDL: the floor the engine is held to.
//
//   bench_engine_frame               medians of both and their ratio, for 60 and 300 sprites
//                                    (runs interleaved; pass =false to turn that off)
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace {

// Two pixels per point of the 480x320 stage, which is where the factors of 2 in the direct SDL
// copies come from.
constexpr int kPixelW = 960, kPixelH = 640;
constexpr int kFrame = 100;   // sprite frame, pixels (shown at one point per pixel)
constexpr int kFrames = 8;    // frames per sheet
constexpr int kIcon = 40;     // interface pictures, points

std::vector<std::uint32_t> gradient(int w, int h, std::uint32_t seed, bool roundShape) {
    std::vector<std::uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For round shapes x restarts in each frame, giving one disc per frame: x 250 becomes
            // 50, the centre of the third. The centre is taken from kFrame, so a round picture has
            // to be kFrame high.
            const int fx = roundShape ? x % kFrame : x, fy = y;
            const double dx = (fx - kFrame / 2.0) / (kFrame / 2.0), dy = (fy - kFrame / 2.0) / (kFrame / 2.0);
            const bool inside = !roundShape || dx * dx + dy * dy <= 1.0;
            // The ramp runs over the width and the seed shifts it, wrapping at 256: x 240 of 480
            // with seed 7 gives 127 + 7 = 134. Pixels are packed as alpha, red, green, blue; those
            // outside a disc are 0 and thus fully transparent.
            const std::uint32_t r = (static_cast<std::uint32_t>(x) * 255u / static_cast<std::uint32_t>(w) + seed) & 0xFF;
            const std::uint32_t g = (static_cast<std::uint32_t>(y) * 255u / static_cast<std::uint32_t>(h) + seed * 3) & 0xFF;
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                inside ? (0xFF000000u | (r << 16) | (g << 8) | 0x60u) : 0u;
        }
    return px;
}

// One level's worth of objects, made through the engine's display list.
struct Scene {
    explicit Scene(int sprites) {
        eng::EngineConfig cfg;
        cfg.headless = true;
        cfg.documentsDir = "/tmp";
        cfg.resourceDir = POMVALE_BENCH_RES_DIR;
        engine = std::make_unique<eng::Engine>(cfg);
        auto& tc = engine->textures();

        auto bgPx = gradient(480, 320, 7, false);
        background = tc.fromPixels("bg", 480, 320, bgPx.data());
        auto sheetPx = gradient(kFrame * kFrames, kFrame, 50, true);
        auto sheetTex = tc.fromPixels("sheet", kFrame * kFrames, kFrame, sheetPx.data());
        std::vector<eng::SheetFrame> frames;
        // The frames lie side by side, so the third starts at x 200; the source rectangle equals
        // the frame, meaning nothing was trimmed.
        for (int i = 0; i < kFrames; ++i) frames.push_back({i * kFrame, 0, kFrame, kFrame, 0, 0, kFrame, kFrame});
        sheet = std::make_shared<eng::SpriteSheet>(sheetTex, frames, kFrame * kFrames, kFrame);
        auto iconPx = gradient(kIcon * 2, kIcon * 2, 120, false);
        icon = tc.fromPixels("icon", kIcon * 2, kIcon * 2, iconPx.data());

        auto bg = std::make_shared<eng::Image>(background, 480.0f, 320.0f);
        bg->x = 240;
        bg->y = 160;
        engine->stage().insert(bg);

        // The fixed seed gives both benchmarks the same positions, without which their times could
        // not be compared.
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> px(0, 480), py(0, 320);
        for (int i = 0; i < sprites; ++i) {
            // Pass times run from 400 to 700 ms in steps of 50, so the sprites do not change
            // frames in step: sprite 9 gets 400 + 2 * 50 = 500.
            auto s = eng::display::newSprite(nullptr, sheet, {{"fly", 1, kFrames, 400.0 + i % 7 * 50, 0}});
            s->x = px(rng);
            s->y = py(rng);
            // Sprite 24 turns by 408 % 360 = 48 degrees. A multiple of 4 is even too, so the
            // turned sprites are also the mirrored ones of the next line.
            if (i % 4 == 0) s->rotation = static_cast<float>(i * 17 % 360);
            if (i % 2 == 0) s->xScale = -1;
            s->play();
            this->sprites.push_back(s);
        }
        // Three rows of 15: icon 17 sits at 80, 160. At 40 points wide and 30 apart, neighbours
        // overlap by 10, which adds blending work.
        for (int i = 0; i < 45; ++i) {
            auto img = std::make_shared<eng::Image>(icon, static_cast<float>(kIcon), static_cast<float>(kIcon));
            img->x = 20.0f + static_cast<float>(i % 15) * 30;
            img->y = 20.0f + static_cast<float>(i / 15) * 140;
            engine->stage().insert(img);
        }
        // Three rows of five: text 7 reads "Score 8638" and stands at 200, 140.
        for (int i = 0; i < 15; ++i) {
            auto t = eng::display::newText(nullptr, "Score " + std::to_string(i * 1234), 10.0f + static_cast<float>(i % 5) * 95,
                                           100.0f + static_cast<float>(i / 5) * 40, "rolina", 16);
            t->setTextColor({1, 1, 0.8f, 1});
        }
        renderer = eng::Renderer::offscreen(kPixelW, kPixelH);
    }
    // The renderer and the sprites go before the engine they were used with. The sheet and texture
    // pointers are released after this body has run.
    ~Scene() {
        renderer.reset();
        sprites.clear();
        engine.reset();
    }

    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<eng::Texture> background, icon;
    std::shared_ptr<eng::SpriteSheet> sheet;
    std::vector<eng::SpritePtr> sprites;
    std::unique_ptr<eng::Renderer> renderer;
};

void BM_EngineFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.engine->stepFrame();
        scene.renderer->draw(scene.engine->stage(), scene.engine->overlay(), scene.engine->fonts());
        // Keeps the compiler from treating the drawn pixels as unused.
        benchmark::DoNotOptimize(scene.renderer->surface()->pixels);
    }
    state.counters["batches"] = static_cast<double>(scene.renderer->lastBatches());
}

// The same pictures, straight to SDL: one copy per object with its frame, angle and mirror.
void BM_SdlFloor(benchmark::State& state) {
    // The scene only supplies pictures and positions here. Its engine is not stepped, so the loop
    // below keeps its own animation clock.
    Scene scene(static_cast<int>(state.range(0)));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kPixelW, kPixelH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Textures are made once before the timed loop, so the floor measures copies and not uploads.
    auto upload = [&](SDL_Surface* s) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* bg = upload(scene.background->surface());
    SDL_Texture* sheet = upload(scene.sheet->texture()->surface());
    SDL_Texture* icon = upload(scene.icon->surface());
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_Rect> textRects;
    for (const auto& o : scene.engine->stage().children()) {
        if (o->kind() != eng::DisplayObject::Kind::Text) continue;
        const auto& t = static_cast<const eng::Text&>(*o);
        // Rendered at twice the point size to match the two pixels per point. The colour is the
        // scene's 1, 1, 0.8 in bytes, as 0.8 * 255 = 204.
        SDL_Surface* s = scene.engine->fonts().render(t.font(), static_cast<int>(t.size() * 2), t.text(), 255, 255, 204);
        texts.push_back(upload(s));
        const eng::Bounds b = t.contentBounds();
        // Takes the size from the surface, so this has to happen before the surface is freed.
        textRects.push_back({static_cast<int>(b.xMin * 2), static_cast<int>(b.yMin * 2), s->w, s->h});
        SDL_FreeSurface(s);
    }
    const SDL_Rect full{0, 0, kPixelW, kPixelH};
    std::vector<double> elapsed(scene.sprites.size(), 0);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, bg, nullptr, &full);
        for (size_t i = 0; i < scene.sprites.size(); ++i) {
            const auto& s = *scene.sprites[i];
            elapsed[i] += 1000.0 / 60.0;
            // Time per frame is the pass time over 8: at 400 ms that is 50 ms, so after 31
            // iterations (about 517 ms) the quotient 10 wraps to frame 2.
            const int frame = static_cast<int>(elapsed[i] / (s.sequences()[0].time / kFrames)) % kFrames;
            const SDL_Rect src{frame * kFrame, 0, kFrame, kFrame};
            // Turns a centre in points into a top left corner in pixels: x 240 gives (240 - 50) *
            // 2 = 380, with a width of 200. The null centre in the copy makes SDL rotate about the
            // middle of this rectangle.
            const SDL_FRect dst{(s.x - kFrame / 2.0f) * 2, (s.y - kFrame / 2.0f) * 2, kFrame * 2.0f, kFrame * 2.0f};
            SDL_RenderCopyExF(r, sheet, &src, &dst, s.rotation, nullptr, s.xScale < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        for (const auto& o : scene.engine->stage().children()) {
            // The width test leaves out the background, which is an Image as well and has already
            // been copied first.
            if (o->kind() != eng::DisplayObject::Kind::Image || o->width() > kIcon) continue;
            const SDL_FRect dst{(o->x - kIcon / 2.0f) * 2, (o->y - kIcon / 2.0f) * 2, kIcon * 2.0f, kIcon * 2.0f};
            SDL_RenderCopyF(r, icon, nullptr, &dst);
        }
        for (size_t i = 0; i < texts.size(); ++i) SDL_RenderCopy(r, texts[i], nullptr, &textRects[i]);
        // SDL may queue render commands; the flush makes the software renderer carry them out
        // inside the timed iteration.
        SDL_RenderFlush(r);
        benchmark::DoNotOptimize(target->pixels);
    }
    // Textures belong to the renderer, and the renderer draws into the target surface, hence this
    // order of release.
    for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
    SDL_DestroyTexture(bg);
    SDL_DestroyTexture(sheet);
    SDL_DestroyTexture(icon);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// The 7 repetitions become part of the run's name, and RatioReporter::Finalize() looks for
// "/repeats:7"; change both together, and its list of sprite counts with the arguments.
BENCHMARK(BM_EngineFrame)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SdlFloor)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Prints the console report, then each engine median beside its floor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With aggregates reported, the median arrives as a run of its own. It is stored under the
        // plain run name, in the benchmark's unit, milliseconds here.
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians_[r.run_name.str()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* arg : {"60", "300"}) {
            const auto e = medians_.find(std::string("BM_EngineFrame/") + arg + "/repeats:7");
            const auto f = medians_.find(std::string("BM_SdlFloor/") + arg + "/repeats:7");
            // A benchmark filter can leave out one side; that sprite count then gets no ratio
            // line.
            if (e == medians_.end() || f == medians_.end()) continue;
            std::printf("%s sprites: engine %.3f ms, straight SDL %.3f ms, ratio %.2f\n", arg, e->second, f->second,
                        e->second / f->second);
        }
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    // The machine is shared: interleave the runs of both so that a busy spell hits both alike.
    std::vector<char*> args(argv, argv + argc);
    // args holds a pointer into this string, so it must live until Initialize() has parsed it.
    // Standing right after the program name, the flag is read before the user's own, and a later
    // one overrides it.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    // Counted before the closing null is added, which keeps the usual argv form where the entry at
    // the count is null.
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
