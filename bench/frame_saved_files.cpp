// The saved files are written and read whole on the frame loop (a won level writes the
// results of 30 levels at once), so their text form must stay well under a frame.
#include <benchmark/benchmark.h>

#include "frame/Serializer.h"

namespace {

Value resultsOfAllLevels() {
    Value t = Value::table();
    for (int lvl = 1; lvl <= 30; ++lvl) {
        Value rec = Value::table();
        for (const char* item : {"Fruits", "Worms", "Flies", "Bullets", "HP", "MissedTouch", "Time", "BGObj"})
            rec.set(item, Value::table({{"count", lvl * 3}, {"scores", lvl * 150.5}}));
        rec.set("Total", lvl * 1234);
        rec.set("Passed", true);
        t.set(lvl, rec);
    }
    return t;
}

void BM_SerializeResults(benchmark::State& state) {
    Value t = resultsOfAllLevels();
    for (auto _ : state) benchmark::DoNotOptimize(SerializeToText(t));
}
BENCHMARK(BM_SerializeResults);

void BM_DeserializeResults(benchmark::State& state) {
    std::string text = SerializeToText(resultsOfAllLevels());
    for (auto _ : state) benchmark::DoNotOptimize(DeserializeFromText(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DeserializeResults);

}  // namespace

BENCHMARK_MAIN();
