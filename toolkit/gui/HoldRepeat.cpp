/*
 * Counts update time down to the next repeat of a held button, with shorter waits as repeats add
 * up.
 */
#include "toolkit/gui/HoldRepeat.h"

#include <algorithm>

namespace gui {

bool HoldRepeat::step(double dt, bool fingerOnButton) {
    if (!started_) {
        countdown_ = 1500;
        started_ = true;
    }
    countdown_ -= dt;
    if (countdown_ >= 0 || !fingerOnButton) return false;
    ++repeats_;
    // Repeat 7 sets about 214 ms; from repeat 8 (187.5) on, 200 holds.
    countdown_ = std::max(1500.0 / repeats_, 200.0);
    return true;
}

void HoldRepeat::reset() {
    countdown_ = 1500;
    repeats_ = 0;
    started_ = true;
}

}  // namespace gui
