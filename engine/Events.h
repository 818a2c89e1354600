#pragma once
#include <string>

namespace eng {

// One finger. Coordinates are logical points.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase = Phase::Began;
    float x = 0, y = 0;
    float xStart = 0, yStart = 0;  // where this touch began
    double time = 0;               // run clock, ms
    int id = 0;
    const char* phaseName() const {
        switch (phase) {
            case Phase::Began: return "began";
            case Phase::Moved: return "moved";
            case Phase::Ended: return "ended";
            default: return "cancelled";
        }
    }
};

// Hardware keys: "back" (Escape, Backspace) and "menu" (F1, Menu), phases "down" and "up".
struct KeyEvent {
    std::string keyName;
    std::string phase;
};

struct FrameEvent {
    double time = 0;   // run clock, ms
    long frame = 0;    // frames since the start
};

// System notices ("applicationStart", "applicationSuspend", "applicationResume", "applicationExit").
struct SystemEvent {
    std::string type;
};

}  // namespace eng
