/*
 * Each frame is asked for at nowMs() plus the frame length, read afresh on each pass, so several
 * frames follow one another in time.
 */
#include "tests/support/engine/FakeClockEngine.h"

#include "engine/Engine.h"

EngineHarness::Config FakeClockEngine::configFor(const std::string& resourceDir) {
    Config c;
    c.resourceDir = resourceDir;
    return c;
}

FakeClockEngine::FakeClockEngine(const std::string& resourceDir, double frameMs)
    : EngineHarness(configFor(resourceDir)), frameMs_(frameMs) {}

void FakeClockEngine::step(int frames) {
    for (int i = 0; i < frames; ++i) engine().stepFrameAt(nowMs() + frameMs_);
}
