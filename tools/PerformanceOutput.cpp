/*
 * Measures the frame rate and shows it with memory use in a small overlay. New() builds the single
 * instance, whose constructor registers a frame listener; each tick then reaches onFrame(), which
 * stores a rate, publishes the globals and now and then calls refreshTexts(). Reset() destroys the
 * instance and zeroes the globals, after which New() can build another.
 */
#include "tools/PerformanceOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#if defined(__GLIBC__)
#endif

#include "engine/Engine.h"
#include "engine/HeapMemory.h"
#include "frame/Startup.h"

namespace tools {

int curFps = 0;
int avFps = 0;
int g_avFps = 0;

namespace {

std::unique_ptr<PerformanceOutput>& instance() {
    static std::unique_ptr<PerformanceOutput> p;
    return p;
}

std::string format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

PerformanceOutput& PerformanceOutput::New() {
    if (!instance()) {
        instance().reset(new PerformanceOutput());
        SetStartupHook(StartupHook::Shutdown, "tools.PerformanceOutput", [] { PerformanceOutput::Reset(); });
    }
    return *instance();
}

void PerformanceOutput::Reset() {
    instance().reset();
    curFps = avFps = g_avFps = 0;
}

PerformanceOutput::PerformanceOutput() {
    eng::Engine& engine = eng::engine();
    const std::string font = eng::display::nativeSystemFont();
    group = eng::display::newGroup();
    group->name = "tools.PerformanceOutput";
    group->x = 100;
    group->y = 30;

    auto strip = eng::display::newRect(group.get(), -95, 0, 255, 40);
    strip->setFillColor({0, 0, 0, 0.5f});
    vRAM = eng::display::newText(group.get(), "0/10", -40, 0, font, 12);
    vRAM->setReferencePoint(eng::RefPoint::CenterLeft);
    RAM = eng::display::newText(group.get(), "0", 95, 0, font, 12);
    RAM->setReferencePoint(eng::RefPoint::CenterLeft);
    // Placed by the height of vRAM, so that text must be created first.
    framerate = eng::display::newText(group.get(), "0", 20, vRAM->height(), "Helvetica", 15);
    for (auto* t : {vRAM.get(), RAM.get(), framerate.get()}) t->setTextColor({1, 1, 1, 1});

    lastRefreshMs_ = engine.runMs();
    averageStartMs_ = engine.runMs();
    listenerId_ = engine.addFrameListener(life_.guard([this](const eng::FrameEvent& e) { onFrame(e.time); }));
}

PerformanceOutput::~PerformanceOutput() {
    // The engine may already be gone at shut-down, so it is asked for only if it exists.
    if (listenerId_ && eng::Engine::exists()) eng::engine().removeListener(listenerId_);
    if (group) group->removeSelf();
}

int PerformanceOutput::smallest() const {
    // Also the answer while no sample is stored; largest() answers 1 then.
    int least = 10000;
    for (int i = 0; i < stored_; ++i) least = std::min(least, samples_[size_t(i)]);
    return least;
}

int PerformanceOutput::largest() const {
    int most = 1;
    for (int i = 0; i < stored_; ++i) most = std::max(most, samples_[size_t(i)]);
    return most;
}

void PerformanceOutput::onFrame(double nowMs) {
    const double step = nowMs - lastFrameMs_;
    lastFrameMs_ = nowMs;
    // Two ticks at one clock reading have no rate; such a tick is not counted.
    if (step <= 0) return;
    // Rounded down: a step of 16 ms is 62.5 frames a second and counts as 62.
    const int rate = int(std::floor(1000.0 / step));
    curFps = rate;
    // Read before the average is updated below, so at the end of a run avFps is one frame behind
    // g_avFps.
    avFps = average_;

    samples_[size_t(next_)] = rate;
    // Grows to kSamples and stays there when next_ wraps; from then on each new rate overwrites
    // the oldest.
    stored_ = std::max(stored_, next_ + 1);
    if (++next_ == kSamples) {
        // The average comes from the time the 60 frames took, not from their rates.
        const double elapsed = nowMs - averageStartMs_;
        // 60 frames in 1200 ms give 60 / 1200 * 1000 = 50.
        if (elapsed > 0) average_ = int(std::floor(kSamples / elapsed * 1000.0));
        g_avFps = average_;
        averageStartMs_ = nowMs;
        next_ = 0;
    }
    if (nowMs - lastRefreshMs_ >= kRefreshMs) refreshTexts(nowMs, rate);
}

void PerformanceOutput::refreshTexts(double nowMs, int rate) {
    lastRefreshMs_ = nowMs;
    framerate->setText("FPS: " + std::to_string(rate) + "(min: " + std::to_string(smallest()) + ")(max: " +
                       std::to_string(largest()) + ")(av: " + std::to_string(average_) + ")");
    const double textureBytes = eng::Engine::exists() ? double(eng::engine().textureMemoryBytes()) : 0.0;
    vRAM->setText(format("vRAM: %.4f mb;", textureBytes / 1048576.0));
    RAM->setText(format("RAM: %.4f kb", double(eng::heapBytesInUse()) / 1024.0));
}

}  // namespace tools
