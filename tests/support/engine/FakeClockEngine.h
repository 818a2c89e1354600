#pragma once
// The engine harness stepped on a fake clock of its own frame length (10 ms unless told),
// so that timing cases come out in round numbers.
#include <string>

#include "tests/support/engine/EngineHarness.h"

class FakeClockEngine : public EngineHarness {
public:
    explicit FakeClockEngine(const std::string& resourceDir, double frameMs = 10);
    void step(int frames = 1);
    // Steps until pred() holds; false after maxFrames without it.
    template <class P>
    bool stepUntil(P pred, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            step();
        }
        return pred();
    }

private:
    static Config configFor(const std::string& resourceDir);
    double frameMs_;
};
