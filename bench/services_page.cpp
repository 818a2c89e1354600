// A page from outside read and laid out by the web popup's panel: one paragraph of n
// characters (`&`, "ab " repeated, one long word), parsed, styled and drawn as the banner's
// strip and as the posting page's column, up to the largest page the game accepts.
//
//   bench_services_page                       every case
//   bench_services_page --benchmark_filter=Draw/.*/1048576
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Limits.h"
#include "engine/services/HtmlPage.h"
#include "engine/services/PagePanel.h"
#include "engine/services/PageStyle.h"

namespace {

enum Kind { Ampersands, ShortWords, OneWord };

std::string paragraph(Kind kind, size_t n) {
    std::string s;
    s.reserve(n);
    const char* unit = kind == Ampersands ? "&" : kind == ShortWords ? "ab " : "w";
    while (s.size() < n) s += unit;
    s.resize(n);
    return s;
}

// The page around it, no larger than the limit.
std::string page(Kind kind, size_t n) {
    const std::string head = "<html><head><title>Pomvale</title></head><body><p>";
    const std::string tail = "</p><a href='http://127.0.0.1:9/'>More</a></body></html>";
    return head + paragraph(kind, std::min(n, eng::kMaxPageBytes - head.size() - tail.size())) + tail;
}

std::unique_ptr<eng::Engine> engineWithFonts() {
    eng::EngineConfig cfg;
    cfg.headless = true;
    cfg.documentsDir = "/tmp";
    cfg.resourceDir = POMVALE_BENCH_RES_DIR;
    return std::make_unique<eng::Engine>(cfg);
}

void Parse(benchmark::State& state) {
    const std::string html = page(static_cast<Kind>(state.range(0)), static_cast<size_t>(state.range(1)));
    for (auto _ : state) {
        eng::HtmlPage p = eng::HtmlPage::parse(html);
        benchmark::DoNotOptimize(p.lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(html.size()));
}

// Parsed, styled and drawn, as the popup does when a page arrives.
void Draw(benchmark::State& state) {
    auto engine = engineWithFonts();
    const std::string html = page(static_cast<Kind>(state.range(0)), static_cast<size_t>(state.range(1)));
    const bool strip = state.range(2) != 0;
    const eng::Bounds area = strip ? eng::Bounds{10, 275, 370, 320} : eng::Bounds{0, 29, 480, 360};
    auto group = eng::display::newGroup(&engine->overlay());
    eng::PagePanel::Options opts;
    opts.look.font = "rolina";
    for (auto _ : state) {
        const eng::HtmlPage p = eng::HtmlPage::parse(html);
        const eng::PagePanel::Drawn drawn = eng::PagePanel::draw(*group, area, p, eng::PageStyle::parse(p), opts);
        benchmark::DoNotOptimize(drawn.button);
    }
}

void Sizes(benchmark::internal::Benchmark* b, bool layouts) {
    for (int kind : {Ampersands, ShortWords, OneWord})
        for (int n : {1000, 4000, 16000, 1 << 20})
            for (int strip : {1, 0}) {
                b->Args({kind, n, strip});
                if (!layouts) break;
            }
    b->ArgNames({"kind", "n", "strip"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Parse)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false); });
BENCHMARK(Draw)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true); });

}  // namespace

BENCHMARK_MAIN();
