// Allocations in a steady engine step: a busy level's worth of playing sprites with event
// listeners, repeating timers, running tweens and frame listeners, headless. Every operator
// new of the process is counted; the figure is the count per step once everything runs.
//
//   bench_engine_step_alloc [steps]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/TextureCache.h"

#include "bench/CountingAllocator.h"

int main(int argc, char** argv) {
    const long steps = argc > 1 ? std::atol(argv[1]) : 6000;
    eng::EngineConfig cfg;
    cfg.headless = true;
    cfg.documentsDir = "/tmp";
    cfg.resourceDir = POMVALE_BENCH_RES_DIR;
    eng::Engine engine(cfg);

    std::vector<std::uint32_t> px(64 * 8 * 64, 0xFF808080u);
    auto tex = engine.textures().fromPixels("sheet", 64 * 8, 64, px.data());
    std::vector<eng::SheetFrame> frames;
    for (int i = 0; i < 8; ++i) frames.push_back({i * 64, 0, 64, 64, 0, 0, 64, 64});
    auto sheet = std::make_shared<eng::SpriteSheet>(tex, frames, 64 * 8, 64);

    // What the game's objects hang on their sprites and the clock: closures too big to be
    // stored inside a std::function.
    long seen = 0;
    const std::string tag = "a listener with state of its own";
    std::vector<eng::SpritePtr> sprites;
    for (int i = 0; i < 150; ++i) {
        auto s = eng::display::newSprite(nullptr, sheet,
                                         {{"walk", 1, 8, 300.0 + i % 5 * 40, 0}, {"die", 1, 4, 200, 1}});
        s->setSequence("walk");
        s->play();
        s->addListener([&seen, tag, i](const eng::SpriteEvent& e) { seen += e.frame + i + long(tag.size()); });
        s->addListener([&seen, tag](const eng::SpriteEvent& e) {
            if (e.phase == eng::SpriteEvent::Phase::Loop) seen += long(tag.size());
        });
        sprites.push_back(s);
    }
    for (int i = 0; i < 40; ++i)
        engine.timers().performWithDelay(16.0 * (1 + i % 6), [&seen, tag] { seen += long(tag.size()); }, 0);
    std::vector<eng::DisplayPtr> moving;
    for (int i = 0; i < 60; ++i) {
        auto r = eng::display::newRect(nullptr, 0, 0, 10, 10);
        eng::TweenParams p;
        p.x = 400;
        p.alpha = 0.5f;
        p.time = 1e9;
        p.onComplete = [&seen, tag] { seen += long(tag.size()); };
        engine.tweens().to(r, p);
        moving.push_back(r);
    }
    for (int i = 0; i < 6; ++i)
        engine.addFrameListener([&seen, tag](const eng::FrameEvent& e) { seen += e.frame + long(tag.size()); });

    for (int i = 0; i < 240; ++i) engine.stepFrame();  // everything has run once
    const long before = g_allocs.load();
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 0; i < steps; ++i) engine.stepFrame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const long allocs = g_allocs.load() - before;
    std::printf("steady engine step: 150 sprites with 2 listeners each, 40 repeating timers, 60 tweens, 6 frame "
                "listeners\n");
    std::printf("  %ld steps: %.2f allocations per step, %.1f us per step (events seen %ld)\n", steps,
                double(allocs) / double(steps), ms * 1000 / double(steps), seen);
    return 0;
}
