// What starting a level's music costs the frame loop: decoding the stream once (kept for
// the next level) and making the copy at the level's speed.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Files.h"
#include "engine/services/AudioResample.h"
#include "engine/services/MixerAudio.h"

namespace {

void BM_DecodeLevelMusic(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Files files("/nonexistent", POMVALE_BENCH_RES_DIR);
    for (auto _ : state) {
        state.PauseTiming();
        std::string why;
        auto audio = eng::MixerAudio::open(files, why);
        if (!audio) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.ResumeTiming();
        auto music = audio->loadStream("sounds/mus.mp3");
        benchmark::DoNotOptimize(music);
        state.PauseTiming();
        music.reset();
        audio.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeLevelMusic)->Unit(benchmark::kMillisecond)->Iterations(5);

// 30 s of stereo at 22050 Hz, the length of a level's loop.
void BM_ResampleThirtySeconds(benchmark::State& state) {
    const size_t frames = 22050 * 30;
    std::vector<int16_t> pcm(frames * 2);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
    for (auto _ : state) {
        auto out = eng::resampleS16(pcm.data(), frames, 2, 1.35f);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ResampleThirtySeconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
