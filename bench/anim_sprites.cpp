// Sprite builds from a loaded set, and a frame with 300 animated objects playing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "anim/CAnimFactory.h"
#include "anim/CAnimObject.h"
#include "engine/Engine.h"
#include "frame/Globals.h"

namespace {

std::unique_ptr<eng::Engine> makeEngine() {
    eng::EngineConfig cfg;
    cfg.headless = true;
    cfg.resourceDir = POMVALE_BENCH_RES_DIR;
    cfg.documentsDir = (std::filesystem::temp_directory_path() / "pomvale-bench-anim").string();
    std::filesystem::create_directories(cfg.documentsDir);
    return std::make_unique<eng::Engine>(cfg);
}

void BM_GetSprite(benchmark::State& state) {
    // Made before the factory and so destroyed after it and its sprites; the factory reads files
    // and textures through eng::engine().
    auto engine = makeEngine();
    g_scale = int(state.range(0));
    CAnimFactory af;
    // Held so the sheet picture stays shared, as the level's other fruits keep it.
    auto keep = af.getSprite("aoBanana");
    if (!keep) {
        state.SkipWithError("no aoBanana in the resource folder");
        return;
    }
    // Taken after the first build has loaded the unit, so the counter reported below is 0 as long
    // as the timed builds are served from units_.
    const int reads = af.unitReads();
    for (auto _ : state) {
        auto s = af.getSprite("aoBanana");
        benchmark::DoNotOptimize(s.get());
        // A new sprite goes onto the stage; without the removal they would pile up there from one
        // iteration to the next.
        s->removeSelf();
    }
    state.counters["unit_reads_during_builds"] = af.unitReads() - reads;
    g_scale = 1;
}
BENCHMARK(BM_GetSprite)->Arg(1)->Arg(2);

void BM_Advance300(benchmark::State& state) {
    auto engine = makeEngine();
    g_scale = 1;
    CAnimFactory af;
    const char* sets[] = {"aoBanana", "aoFly", "aoScrew", "ao_Wasp", "aoApple", "aoDeath"};
    std::vector<std::unique_ptr<CAnimObject>> objects;
    for (int i = 0; i < 300; ++i) {
        // Spreads the objects without random numbers, x from 20 to 459 and y from 20 to 299:
        // object 13 lands at 61, 149.
        auto o = std::make_unique<CAnimObject>(sets[i % 6], &af, 20 + (i * 37) % 440, 20 + (i * 53) % 280, 1);
        if (!o->sprite) {
            state.SkipWithError("sprite sets missing from the resource folder");
            return;
        }
        o->setAnim(o->sprite->sequences().front().name);
        objects.push_back(std::move(o));
    }
    // Times the advance alone; nothing is drawn here.
    for (auto _ : state) engine->stepFrame();
    state.counters["sprites"] = double(objects.size());
}
BENCHMARK(BM_Advance300);

}  // namespace

BENCHMARK_MAIN();
