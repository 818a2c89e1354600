/*
 * Ties a frame-rate meter to the engine's frame events and copies its figures into the overlay's
 * texts. A derived class makes the group and texts first and then calls listen(), since onFrame()
 * dereferences the texts without checking them.
 */
#include "frame/FrameRateOverlay.h"

#include "engine/Engine.h"

FrameRateOverlay::FrameRateOverlay() : meter_(eng::engine().runMs()), lastRefreshMs_(eng::engine().runMs()) {}

FrameRateOverlay::~FrameRateOverlay() {
    // The engine may already be gone at shut-down, and then there is no listener list to leave.
    if (listenerId_ && eng::Engine::exists()) eng::engine().removeListener(listenerId_);
    if (group) group->removeSelf();
}

void FrameRateOverlay::listen() {
    listenerId_ = eng::engine().addFrameListener(life_.guard([this](const eng::FrameEvent& e) { onFrame(e.time); }));
}

void FrameRateOverlay::onFrame(double nowMs) {
    // Read before the tick, which may overwrite the average.
    const int averageBefore = meter_.average();
    const FrameRateMeter::Tick tick = meter_.tick(nowMs);
    if (tick == FrameRateMeter::Tick::NotCounted) return;
    // Runs for hidden texts and between refreshes too, so the hook sees every counted frame.
    afterTick(tick, averageBefore);
    if (!textsShown() || nowMs - lastRefreshMs_ < kRefreshMs) return;
    lastRefreshMs_ = nowMs;
    meter_.showOn(*framerate, *vRAM, *RAM);
}
