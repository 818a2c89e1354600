/*
 * Builds the single overlay on first use and passes its meter's figures on to the shared rate
 * variables. New() creates the instance and registers its removal at shutdown, the constructor
 * lays out the strip and texts before calling listen(), and afterTick() copies the rates out of
 * the meter.
 */
#include "toolkit/tools/PerformanceOutput.h"

#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/Startup.h"

namespace tools {

int curFps = 0;
int avFps = 0;

namespace {

std::unique_ptr<PerformanceOutput>& instance() {
    static std::unique_ptr<PerformanceOutput> p;
    return p;
}

}  // namespace

PerformanceOutput& PerformanceOutput::New() {
    if (!instance()) {
        // The constructor is private, so std::make_unique could not call it.
        instance().reset(new PerformanceOutput());
        SetStartupHook(StartupHook::Shutdown, "tools.PerformanceOutput", [] { PerformanceOutput::Reset(); });
    }
    return *instance();
}

void PerformanceOutput::Reset() {
    instance().reset();
    // The rates are cleared along with the overlay, so no figure outlives the meter it came from.
    curFps = avFps = 0;
    g_avFps = 0;
}

PerformanceOutput::PerformanceOutput() {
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
    framerate = eng::display::newText(group.get(), "0", 20, vRAM->height(), "Helvetica", 15);
    for (auto* t : {vRAM.get(), RAM.get(), framerate.get()}) t->setTextColor({1, 1, 1, 1});

    listen();
}

void PerformanceOutput::afterTick(FrameRateMeter::Tick tick, int averageBefore) {
    curFps = meter().lastSample();
    avFps = averageBefore;
    // g_avFps moves only when a tick completes a new average, while avFps takes the average handed
    // in from before the tick.
    if (tick == FrameRateMeter::Tick::NewAverage) g_avFps = meter().average();
}

}  // namespace tools
