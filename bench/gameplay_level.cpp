// One second of game time (60 frames) of a level with 60 fruits and 20 walking creatures.
// BM_LevelUpdate times the level's own update; BM_LevelFrames whole engine frames (timers,
// tweens, sprites and the level together), headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Options.h"
#include "frame/CGameStateManager.h"
#include "frame/Log.h"
#include "frame/Startup.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGS_Gameplay.h"
#include "gameplay/CGameLevel.h"
#include "src/Game.h"

namespace {

// A creature that only walks its path, standing in for the worms and biters to come.
class CWalker : public CEnemy {
public:
    using CEnemy::CEnemy;
    const char* className() const override { return "CWalker"; }
};

// Boots the real game and drives it into a filled, running level, so each benchmark below pays for
// this once, outside its timed loop. The level pointer is borrowed from the gameplay state; it
// must not be used after the destructor has run.
struct Level {
    std::unique_ptr<eng::Engine> engine;
    CGameLevel* level = nullptr;

    Level() {
        eng::EngineConfig ec;
        ec.headless = true;
        ec.resourceDir = POMVALE_BENCH_RES_DIR;
        ec.documentsDir = (std::filesystem::temp_directory_path() / "pomvale-bench-level").string();
        // Wipes what an earlier run saved, so every run starts from the same empty documents
        // folder.
        std::filesystem::remove_all(ec.documentsDir);
        std::filesystem::create_directories(ec.documentsDir);
        ec.device.platformName = "Desktop";
        engine = std::make_unique<eng::Engine>(ec);
        eng::Options opts;
        opts.headless = true;
        opts.documentsDir = ec.documentsDir;
        opts.dataDir = ec.resourceDir;
        opts.seed = 11;
        SetLogSink([](const std::string&) {});
        bootGame(*engine, opts);
        // Waits for the state manager to name a current state. The bound of 600 frames keeps a
        // boot that never gets there from looping for good.
        for (int i = 0; i < 600 && gsMgr->GetCurrentStateName().empty(); ++i) engine->stepFrame();

        CEnemyFactory::RegisterClass("CWalker", [](const EnemyArgs& a) { return std::make_shared<CWalker>(a); });
        auto* gp = dynamic_cast<CGS_Gameplay*>(gsMgr->GetStateByName("Gameplay"));
        Value entry = gp->levels[1];
        entry.set("OnStartScripts", Value());
        entry.set("endFruits", 100000);
        entry.set("timeLimit", 100000);
        const Value enemies = entry["enemies"];
        // Entries are numbered from 1, so the loop runs up to and including length().
        for (size_t i = 1; i <= enemies.length(); ++i) {
            enemies[int(i)].set("quMax", 1000);
            enemies[int(i)].set("quOnScreen", 15);
        }
        gsMgr->SetState("Gameplay", Value::table({{"lvl", 1}}));
        // 300 frames, five seconds at 60 a second, run before the level pointer is read, because
        // the level has to exist by then.
        for (int i = 0; i < 60 * 5; ++i) engine->stepFrame();
        level = gp->level.get();
        // Top up to 60 fruits, and add walkers on paths.
        CEnemyFactory* f = level->wf.get();
        const char* keys[] = {"CFruitaoApple", "CFruitaoPear", "CFruitaoOrange", "CFruitaoBanana"};
        // The condition looks at the factory's own count, so whatever the level spawned during the
        // warm-up counts towards the 60. The index i only cycles through the four keys.
        for (int i = 0; int(f->objects().size()) < 60; ++i) {
            float x, y;
            f->getNewFruitPosition(false, x, y);
            f->addEnemy(keys[i % 4], x, y);
        }
        Value walkerEntry = Value::table({{"nameOfClass", "CWalker"}, {"quMax", 100}, {"quOnScreen", 100}, {"speed", 2},
                                          {"Params", Value::table({{"Spawn", Value::table({{"minTime", 0}})}})}});
        f->ReInitEnemySettings(Value::list({walkerEntry}));
        // ReInit stops the other keys; give them back their places.
        for (const char* k : keys) f->setting(k)->quOnScreen = 15;
        auto& walker = *f->setting("CWalker");
        walker.className = "CWalker";
        walker.animName = "aoApple";
        // Twenty walkers start in a row at height 150, from x = 100 to x = 290 in steps of 10.
        for (int i = 0; i < 20; ++i) f->addEnemy("CWalker", 100 + 10 * i, 150);
    }
    // The game goes down while the engine it was booted on is still there; resetting the engine
    // first would leave the shutdown working on a dead object.
    ~Level() {
        ShutdownGame();
        engine.reset();
    }
};

void BM_LevelUpdate(benchmark::State& state) {
    Level l;
    // The pointer is null when the gameplay state holds no level; the benchmark is then reported
    // as failed instead of dereferencing it.
    if (!l.level) {
        state.SkipWithError("level did not start");
        return;
    }
    // One iteration is 60 updates, so the reported time is for a second of game time, not for one
    // update.
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) l.level->Update(1000.0 / 60);
    }
    // Read after the timed loop: the number of objects left at the end, which shows whether two
    // runs carried a similar load.
    state.counters["objects"] = double(l.level->wf->objects().size());
}
BENCHMARK(BM_LevelUpdate)->Unit(benchmark::kMicrosecond);

void BM_LevelFrames(benchmark::State& state) {
    Level l;
    if (!l.level) {
        state.SkipWithError("level did not start");
        return;
    }
    for (auto _ : state) {
        // The same 60 frames through the whole engine; the difference from BM_LevelUpdate is
        // roughly what lies around the level's own update.
        for (int frame = 0; frame < 60; ++frame) l.engine->stepFrame();
    }
    state.counters["objects"] = double(l.level->wf->objects().size());
}
BENCHMARK(BM_LevelFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
