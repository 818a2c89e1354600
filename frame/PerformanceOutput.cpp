#include "frame/PerformanceOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#if defined(__GLIBC__)
#endif

#include "engine/Engine.h"
#include "engine/HeapMemory.h"
#include "frame/Globals.h"
#include "frame/Startup.h"

namespace {

PerformanceOutput*& instance() {
    static PerformanceOutput* p = nullptr;
    return p;
}

std::string format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

std::size_t PerformanceOutput::HeapBytesInUse() { return eng::heapBytesInUse(); }

PerformanceOutput& PerformanceOutput::New() {
    if (!instance()) {
        instance() = new PerformanceOutput();
        SetStartupHook(StartupHook::Shutdown, "PerformanceOutput", [] { PerformanceOutput::Reset(); });
    }
    return *instance();
}

PerformanceOutput* PerformanceOutput::Get() { return instance(); }

void PerformanceOutput::Reset() {
    delete instance();
    instance() = nullptr;
}

PerformanceOutput::PerformanceOutput() {
    eng::Engine& engine = eng::engine();
    const std::string font = eng::display::nativeSystemFont();
    group = eng::display::newGroup(sg_debugIndicators ? sg_debugIndicators.get() : nullptr);
    group->name = "PerformanceOutput";

    // A dark strip in the top-left corner with the memory figures side by side above the rates.
    // Everything starts on screen, so the longest figures still read in full.
    auto strip = eng::display::newRect(group.get(), 0, 0, 270, 40);
    strip->setFillColor({0, 0, 0, 0.5f});
    vRAM = eng::display::newText(group.get(), "0/10", 5, 0, font, 12);
    vRAM->setReferencePoint(eng::RefPoint::CenterLeft);
    RAM = eng::display::newText(group.get(), "0", 130, 0, font, 12);
    RAM->setReferencePoint(eng::RefPoint::CenterLeft);
    framerate = eng::display::newText(group.get(), "0", 5, vRAM->height(), font, 15);
    framerate->setReferencePoint(eng::RefPoint::TopLeft);

    lastDisplayMs_ = engine.runMs();
    lastAverageMs_ = engine.runMs();
    listenerId_ = engine.addFrameListener(life_.guard([this](const eng::FrameEvent& e) { onFrame(e.time); }));
}

PerformanceOutput::~PerformanceOutput() {
    if (listenerId_ && eng::Engine::exists()) eng::engine().removeListener(listenerId_);
    if (group) group->removeSelf();
}

int PerformanceOutput::smallest() const {
    int least = 10000;
    for (int i = 0; i < stored_; ++i) least = std::min(least, samples_[i]);
    return least;
}

int PerformanceOutput::largest() const {
    int most = 1;
    for (int i = 0; i < stored_; ++i) most = std::max(most, samples_[i]);
    return most;
}

void PerformanceOutput::onFrame(double nowMs) {
    const double step = nowMs - lastFrameMs_;
    lastFrameMs_ = nowMs;
    // Two ticks at one clock reading have no rate; such a tick is not counted at all.
    if (step <= 0) return;

    lastSample_ = static_cast<int>(std::floor(1000.0 / step));
    samples_[next_] = lastSample_;
    stored_ = std::max(stored_, next_ + 1);
    if (++next_ == kSamples) {
        // The average comes from the elapsed time, not from the samples.
        const double elapsed = nowMs - lastAverageMs_;
        if (elapsed > 0) average_ = static_cast<int>(std::floor(kSamples * 1000.0 / elapsed));
        lastAverageMs_ = nowMs;
        next_ = 0;
    }

    if (!textsEnabled_) return;
    if (nowMs - lastDisplayMs_ >= kRefreshMs) refreshTexts(nowMs);
}

void PerformanceOutput::refreshTexts(double nowMs) {
    lastDisplayMs_ = nowMs;
    framerate->setText("FPS: " + std::to_string(lastSample_) + "(min: " + std::to_string(smallest()) +
                       ")(max: " + std::to_string(largest()) + ")(av: " + std::to_string(average_) + ")");
    const double textureBytes = eng::Engine::exists() ? double(eng::engine().textureMemoryBytes()) : 0.0;
    vRAM->setText(format("vRAM: %.4f mb;", textureBytes / 1048576.0));
    RAM->setText(format("RAM: %.4f kb", double(HeapBytesInUse()) / 1024.0));
}
