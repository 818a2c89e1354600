#pragma once
// A tap as the level routes it to its objects. The weapons widen it (`radius`) and make it
// hit through (`PierceShot`); a bomb's blast also carries `damage`.
#include <optional>

struct TapEvent {
    float x = 0, y = 0;
    std::optional<float> radius;
    bool PierceShot = false;
    std::optional<double> damage;  // hit points taken; 1 when absent
};

// The tap-taken flag: false at every touch-down, true once something took the tap.
extern bool ObjectWasClicked;
