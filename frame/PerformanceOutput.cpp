#include "frame/PerformanceOutput.h"

#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/Startup.h"

namespace {

PerformanceOutput*& instance() {
    static PerformanceOutput* p = nullptr;
    return p;
}

}  // namespace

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

    listen();
}
